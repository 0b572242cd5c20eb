#include "ui/anim/MiniAnimNode.h"

#include "engine/base/Log.h"
#include "ui/anim/AnimSystem.h"
#include "ui/anim/EaseCurve.h"
#include "ui/anim/Timeline.h"

namespace MiniAnimation {
namespace {
constexpr const char* kSetterWarning = "MiniAnim:执行Setter出错,可能是setter的目标对象被销毁,自动结束动画";
constexpr const char* kGetterWarning = "MiniAnim:读取起始值出错,可能是getter的目标对象被销毁,自动结束动画";
}  // namespace

MiniAnimNode::MiniAnimNode(AnimSystem& system, int key, StepRecord& record)
    : record_(record), key_(key), system_(system) {
    MirrorUse();
}

MiniAnimNode::~MiniAnimNode() { ClearPass(); }

void MiniAnimNode::ClearPass() {
    pass_ = nullptr;
    passBox_.Clear();  // releases what the getter captured
    if (stepInRecord_) {
        std::launder(reinterpret_cast<detail::StepPass*>(record_.storage))->~StepPass();  // and the setter
        stepInRecord_ = false;
    } else {
        stepBox_.Clear();
    }
    record_.blend = nullptr;
}

void MiniAnimNode::Complete() {
    const uint64_t use = Use();
    onCompleted_.CallAll([&] { return Use() == use; });
}

float MiniAnimNode::KeyframedPer(float timer) const { return animationCurve_.Evaluate(timer); }

void MiniAnimNode::Kill(bool complete) {
    if (record_.Has(StepRecord::kTimeline)) {
        if (isUsed_) timeline_->Abort();
        return;
    }
    const auto& children = Children();
    for (size_t i = 0; i < children.size(); ++i)
        if (SequenceNode* child = children[i].Get()) child->Kill(complete);
    if (!isUsed_) return;
    SetCurve(MiniCurve::None);
    killWithComplete_ = complete;
    record_.Set(StepRecord::kCanceled, true);
    system_.DeferRecycle(this);
    Resolve(false);
}

void MiniAnimNode::Reset() {
    lastUse_ = Use();
    lastFinished_ = ResolvedTrue();
    BeginNewUse();
    MirrorUse();
    ClearPass();  // releases what the getter and setter captured
    if (record_.Has(StepRecord::kTimeline)) timeline_->Reset();
    record_.Set(StepRecord::kTimeline, false);
    // The owner stays until the next use names its own: it is never asked while the node rests.
    listed_ = false;
    killWithComplete_ = false;
    SetCurve(MiniCurve::None);
    if (animationCurve_.KeyCount() > 0) animationCurve_ = engine::AnimationCurve();
    onCompleted_.Reset();
    Resume();
    loopTime_ = 0;
    record_.Set(StepRecord::kBackwards, false);
    record_.Set(StepRecord::kUnscaled, false);
    record_.Set(StepRecord::kCanceled, false);
    SetState(PassState::Idle);
    recorded_ = false;
}

void MiniAnimNode::BeginPass(float duration) {
    record_.duration = duration;
    record_.timer = 0;
    record_.Set(StepRecord::kCanceled, false);
    recorded_ = false;
    SetState(PassState::Starting);
    system_.Activate(this);
}

Timeline& MiniAnimNode::BeginTimeline(float duration, bool sequence) {
    if (!timeline_) timeline_ = std::make_unique<Timeline>(*this);
    record_.Set(StepRecord::kTimeline, true);
    timeline_->Begin(sequence ? Timeline::Kind::Sequence : Timeline::Kind::Tweener, duration);
    return *timeline_;
}

void MiniAnimNode::OwnerGone() {
    if (record_.Has(StepRecord::kTimeline)) {
        timeline_->OwnerGone();
        return;
    }
    if (owner_.IsObject()) engine::Log::Warning(kSetterWarning);
    SetState(PassState::Idle);
    Resolve(false);
}

bool MiniAnimNode::StartPass(StepResult& result) {
    try {
        pass_->Record();
        recorded_ = true;
        pass_->ReadStart();
    } catch (...) {
        result = Fail(kGetterWarning);
        return false;
    }
    record_.timer = 0;
    SetState(PassState::Running);
    if (!(record_.duration > 0)) {
        result = EndOfPass();
        return false;
    }
    return true;
}

MiniAnimNode::StepResult MiniAnimNode::OwnerGoneStep() {
    // Its target (or scope) is gone: nothing more is written to it.
    const uint64_t use = Use();
    OwnerGone();
    return isUsed_ && Use() == use ? StepResult::Recycle : StepResult::Drop;
}

MiniAnimNode::StepResult MiniAnimNode::SetterFailed() { return Fail(kSetterWarning); }

MiniAnimNode::StepResult MiniAnimNode::Step(float scaledDelta, float unscaledDelta) {
    StepRecord& r = record_;
    if (r.Has(StepRecord::kTimeline)) return StepTimeline(scaledDelta, unscaledDelta);
    if (State() == PassState::Idle || r.Has(StepRecord::kCanceled)) {
        SetState(PassState::Idle);
        return StepResult::Drop;
    }
    // A paused animation touches nothing: its owner is checked once it moves again.
    if (r.Has(StepRecord::kPaused)) return StepResult::Keep;
    if (!OwnerAlive(r, *this)) return OwnerGoneStep();
    if (State() == PassState::Starting) {
        StepResult ended;
        if (!StartPass(ended)) return ended;
    } else if (!(r.timer <= r.duration)) {
        return EndOfPass();
    }
    const float t = r.timer / r.duration;
    const float blend = PerOf(r, *this, r.Has(StepRecord::kBackwards) ? 1 - t : t);
    r.timer += r.Has(StepRecord::kUnscaled) ? unscaledDelta : scaledDelta;  // as the fast step does
    try {
        r.Blend(blend);
    } catch (...) {
        return SetterFailed();
    }
    return StepResult::Keep;
}

MiniAnimNode::StepResult MiniAnimNode::StepTimeline(float scaledDelta, float unscaledDelta) {
    return timeline_->Step(scaledDelta, unscaledDelta);
}

MiniAnimNode::StepResult MiniAnimNode::EndOfPass() {
    if (loopTime_ > 0 || loopTime_ == -1) {
        if (loopTime_ > 0) --loopTime_;
        if (loopType_ == LoopType::Yoyo)
            record_.Set(StepRecord::kBackwards, !record_.Has(StepRecord::kBackwards));
        try {
            pass_->WriteStart();
        } catch (...) {
            return Fail(kSetterWarning);
        }
        // The next pass reads and records its start anew at the next step.
        SetState(PassState::Starting);
        return StepResult::Keep;
    }
    try {
        pass_->WriteTarget();
    } catch (...) {
        return Fail(kSetterWarning);
    }
    SetState(PassState::Idle);
    const uint64_t use = Use();
    // Fixed order: awaiters (and the next step of a sequence) resume before the callbacks run
    // and before the animation goes back to the pool.
    Resolve(true);
    if (Use() == use) Complete();
    return isUsed_ && Use() == use ? StepResult::Recycle : StepResult::Drop;
}

MiniAnimNode::StepResult MiniAnimNode::Fail(const char* warning) {
    engine::Log::Warning(warning);
    SetState(PassState::Idle);
    const uint64_t use = Use();
    Resolve(false);
    // A failed animation goes back to the pool like any other.
    return isUsed_ && Use() == use ? StepResult::Recycle : StepResult::Drop;
}

void MiniAnimNode::RestoreAfterKill() {
    if (!recorded_ || !pass_) return;
    recorded_ = false;
    if (!owner_.IsAlive()) return;  // nothing left to put back
    try {
        pass_->WriteRecorded();
    } catch (const TargetDestroyed&) {
        // Nothing left to put back.
    } catch (const std::exception& e) {
        engine::Log::Warning(engine::Str("MiniAnim: restore after kill failed: ", e.what()));
    }
}

}  // namespace MiniAnimation
