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

MiniAnimNode::MiniAnimNode(AnimSystem& system, int key) : system_(system), key_(key) {}
MiniAnimNode::~MiniAnimNode() = default;

void MiniAnimNode::Complete() {
    const uint64_t use = Use();
    onCompleted_.CallAll([&] { return Use() == use; });
}

float MiniAnimNode::CurvedPer(float timer) const {
    if (useAnimationCurve_) return animationCurve_.Evaluate(timer);
    return static_cast<float>(EaseCurve::Evalute(miniCurve_, timer));
}

void MiniAnimNode::Kill(bool complete) {
    if (timelineMode_) {
        if (isUsed_) timeline_->Abort();
        return;
    }
    const auto& children = Children();
    for (size_t i = 0; i < children.size(); ++i)
        if (SequenceNode* child = children[i].Get()) child->Kill(complete);
    if (!isUsed_) return;
    miniCurve_ = MiniCurve::None;
    killWithComplete_ = complete;
    canceled_ = true;
    system_.DeferRecycle(this);
    Resolve(false);
}

void MiniAnimNode::Reset() {
    lastUse_ = Use();
    lastFinished_ = ResolvedTrue();
    BeginNewUse();
    pass_.Clear();  // releases what the getter and setter captured
    if (timelineMode_) timeline_->Reset();
    timelineMode_ = false;
    // The owner stays until the next use names its own: it is never asked while the node rests.
    listed_ = false;
    killWithComplete_ = false;
    useAnimationCurve_ = false;
    miniCurve_ = MiniCurve::None;
    if (animationCurve_.KeyCount() > 0) animationCurve_ = engine::AnimationCurve();
    onCompleted_.Reset();
    Resume();
    loopTime_ = 0;
    positivePathDir_ = true;
    unscaled_ = false;
    state_ = PassState::Idle;
    canceled_ = false;
    recorded_ = false;
}

void MiniAnimNode::BeginPass(float duration) {
    duration_ = duration;
    timer_ = 0;
    canceled_ = false;
    recorded_ = false;
    state_ = PassState::Starting;
    system_.Activate(this);
}

Timeline& MiniAnimNode::BeginTimeline(float duration, bool sequence) {
    if (!timeline_) timeline_ = std::make_unique<Timeline>(*this);
    timelineMode_ = true;
    timeline_->Begin(sequence ? Timeline::Kind::Sequence : Timeline::Kind::Tweener, duration);
    return *timeline_;
}

void MiniAnimNode::OwnerGone() {
    if (timelineMode_) {
        timeline_->OwnerGone();
        return;
    }
    if (owner_.IsObject()) engine::Log::Warning(kSetterWarning);
    state_ = PassState::Idle;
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
    timer_ = 0;
    state_ = PassState::Running;
    if (!(duration_ > 0)) {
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

MiniAnimNode::StepResult MiniAnimNode::StepTimeline(float scaledDelta, float unscaledDelta) {
    return timeline_->Step(scaledDelta, unscaledDelta);
}

MiniAnimNode::StepResult MiniAnimNode::EndOfPass() {
    if (loopTime_ > 0 || loopTime_ == -1) {
        if (loopTime_ > 0) --loopTime_;
        if (loopType_ == LoopType::Yoyo) positivePathDir_ = !positivePathDir_;
        try {
            pass_->WriteStart();
        } catch (...) {
            return Fail(kSetterWarning);
        }
        // The next pass reads and records its start anew at the next step.
        state_ = PassState::Starting;
        return StepResult::Keep;
    }
    try {
        pass_->WriteTarget();
    } catch (...) {
        return Fail(kSetterWarning);
    }
    state_ = PassState::Idle;
    const uint64_t use = Use();
    // Fixed order: awaiters (and the next step of a sequence) resume before the callbacks run
    // and before the animation goes back to the pool.
    Resolve(true);
    if (Use() == use) Complete();
    return isUsed_ && Use() == use ? StepResult::Recycle : StepResult::Drop;
}

MiniAnimNode::StepResult MiniAnimNode::Fail(const char* warning) {
    engine::Log::Warning(warning);
    state_ = PassState::Idle;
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
