#include "ui/anim/MiniAnimNode.h"

#include "engine/base/Log.h"
#include "ui/anim/EaseCurve.h"
#include "ui/anim/MiniAnimate.h"

namespace MiniAnimation {
namespace {
constexpr const char* kSetterWarning = "MiniAnim:执行Setter出错,可能是setter的目标对象被销毁,自动结束动画";
constexpr const char* kGetterWarning = "MiniAnim:读取起始值出错,可能是getter的目标对象被销毁,自动结束动画";
}  // namespace

void MiniAnimNode::Complete() {
    const uint32_t use = Generation();
    for (size_t i = 0; i < onCompleted_.size() && Generation() == use; ++i) {
        auto fn = onCompleted_[i];  // a callback may register more
        if (fn) fn();
    }
}

float MiniAnimNode::GetPer(float timer) const {
    if (useAnimationCurve_) return animationCurve_.Evaluate(timer);
    return static_cast<float>(EaseCurve::Evalute(miniCurve_, timer));
}

void MiniAnimNode::Kill(bool complete) {
    for (size_t i = 0; i < children_.size(); ++i)
        if (SequenceNode* child = children_[i].Get()) child->Kill(complete);
    if (!isUsed_) return;
    miniCurve_ = MiniCurve::None;
    killWithComplete_ = complete;
    canceled_ = true;
    MiniAnimate::DeferRecycle(this);
    Resolve(false);
}

void MiniAnimNode::Reset() {
    lastGeneration_ = Generation();
    lastFinished_ = ResolvedTrue();
    BeginNewUse();
    killWithComplete_ = false;
    useAnimationCurve_ = false;
    miniCurve_ = MiniCurve::None;
    if (animationCurve_.KeyCount() > 0) animationCurve_ = engine::AnimationCurve();
    onCompleted_.clear();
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
    MiniAnimate::Activate(this);
}

MiniAnimNode::StepResult MiniAnimNode::Step(float scaledDelta, float unscaledDelta) {
    if (state_ == PassState::Idle || canceled_) {
        state_ = PassState::Idle;
        return StepResult::Drop;
    }
    if (IsPaused()) return StepResult::Keep;
    if (state_ == PassState::Starting) {
        try {
            pass_->Record();
            recorded_ = true;
            pass_->ReadStart();
        } catch (...) {
            return Fail(kGetterWarning);
        }
        timer_ = 0;
        state_ = PassState::Running;
        if (!(duration_ > 0)) return EndOfPass();
    } else if (!(timer_ <= duration_)) {
        return EndOfPass();
    }
    const float t = timer_ / duration_;
    const float blend = GetPer(positivePathDir_ ? t : 1 - t);
    try {
        pass_->Blend(blend);
    } catch (...) {
        return Fail(kSetterWarning);
    }
    timer_ += unscaled_ ? unscaledDelta : scaledDelta;
    return StepResult::Keep;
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
        // The next pass reads and records its start anew at the next update.
        state_ = PassState::Starting;
        return StepResult::Keep;
    }
    try {
        pass_->WriteTarget();
    } catch (...) {
        return Fail(kSetterWarning);
    }
    state_ = PassState::Idle;
    const uint32_t use = Generation();
    // Fixed order: awaiters (and the next step of a sequence) resume before the callbacks run
    // and before the animation goes back to the pool.
    Resolve(true);
    if (Generation() == use) Complete();
    return isUsed_ && Generation() == use ? StepResult::Recycle : StepResult::Drop;
}

MiniAnimNode::StepResult MiniAnimNode::Fail(const char* warning) {
    engine::Log::Warning(warning);
    state_ = PassState::Idle;
    const uint32_t use = Generation();
    Resolve(false);
    // A failed animation goes back to the pool like any other.
    return isUsed_ && Generation() == use ? StepResult::Recycle : StepResult::Drop;
}

void MiniAnimNode::RestoreAfterKill() {
    if (!recorded_ || !pass_) return;
    recorded_ = false;
    try {
        pass_->WriteRecorded();
    } catch (const TargetDestroyed&) {
        // Nothing left to put back.
    } catch (const std::exception& e) {
        engine::Log::Warning(engine::Str("MiniAnim: restore after kill failed: ", e.what()));
    }
}

}  // namespace MiniAnimation
