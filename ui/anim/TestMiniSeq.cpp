/*
 * Builds and runs a test sequence on the rectangle when the developer action is chosen. Start
 * stores the rectangle's position, and Run derives its move targets from it. Run is a coroutine
 * started through the component's Tasks, and it awaits the sequence's own task to learn whether
 * the run finished or was killed.
 */
#include "ui/anim/TestMiniSeq.h"

#include "engine/assets/Fields.h"
#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "framework/DebugAction.h"
#include "ui/anim/MiniAnimate.h"
#include "ui/anim/MiniSequence.h"
#include "ui/anim/TransformMiniExtension.h"

using namespace engine;

namespace MiniAnimation {

namespace {
Task<> Test() {
    co_await Delay(1000);
    Log::Info("Test1");
}
Task<> Test1() {
    co_await Delay(1000);
    Log::Info("Test2");
}
}  // namespace

void TestMiniSeq::Start() {
    if (RectTransform* r = rect()) originPos_ = r->AnchoredPosition();
    Ref<TestMiniSeq> self(this);
    DebugAction::AddAction("执行序列", [self] {
        if (TestMiniSeq* harness = self.Get()) harness->Tasks().Run([harness] { return harness->Run(); }).Forget();
    });
}

Task<> TestMiniSeq::Run() {
    RectTransform* r = rect();
    if (!r) co_return;
    r->SetAnchoredPosition({0, 0});
    r->transform().SetLocalRotation(Quaternion::identity());
    // The previous run is killed before its successor is built, so two sequences do not move the
    // rectangle together.
    if (seq_) seq_->Kill();

    using T = TransformMiniExtension;
    const float w = r->Width();
    std::shared_ptr<MiniSequence> seq = MiniAnimate::Sequence(*this);
    // The local pointer keeps this run tied to its own sequence after a newer run replaces seq_.
    seq_ = seq;
    Transform& node = r->transform();
    // With an origin x of 300 and a width of 100 the moves go to 200, 300 and 200, each joined by
    // a turn.
    seq->Append(T::MiniAncMoveX(*r, originPos_.x - w, 0.6f, MiniCurve::OutBack))
        .Join(T::MiniRotate(node, {0, 0, 190}, 0.6f, MiniCurve::OutBack))
        .Append(T::MiniAncMoveX(*r, originPos_.x, 0.6f, MiniCurve::OutBack))
        .Join(T::MiniRotate(node, {0, 0, 1000}, 0.6f, MiniCurve::OutBack))
        .Append(T::MiniAncMoveX(*r, originPos_.x - w, 0.6f, MiniCurve::OutBack))
        .Join(T::MiniRotate(node, {0, 0, 0}, 0.6f, MiniCurve::OutBack))
        .AppendAction([] { Log::Info("action 执行"); })
        .AppendUnitaskFunc(&Test)
        .AppendTaskFunc(&Test1);
    completed_ = seq->OnCompleted(*this, [] { Log::Info("CallBack 执行"); });
    // Started only once the steps and the completion handler are in place.
    seq->ExcuteNext();
    // A killed sequence ends its task with false: that run says nothing more.
    if (co_await seq->Task()) Log::Info("Await Over");
}

void TestMiniSeq::Declare(FieldsOf<TestMiniSeq>& f) {
    f.Field("rect", &TestMiniSeq::rect_);
}

}  // namespace MiniAnimation
