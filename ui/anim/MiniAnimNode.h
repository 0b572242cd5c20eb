#pragma once
// One pooled animation of the tween engine: moves a value read through a getter and written
// through a setter from its current value to a target over a duration, shaped by a curve, with
// loops, pause and kill. Callers never hold this object: they get a MiniAnim handle, which goes
// inert once the animation returns to the pool.
//
// Stepping happens in MiniAnimate's update, once per frame: a pass starts at the first update
// after it was begun (settings made right after MiniTo apply from its first step), reads its
// start value then, and writes one blended value per frame; the end of the pass writes the
// exact target, resolves the task, runs the completion callbacks and returns to the pool, in
// that order.
#include <cstdint>
#include <functional>
#include <stdexcept>
#include <utility>
#include <vector>

#include "engine/math/AnimationCurve.h"
#include "ui/anim/InlineBox.h"
#include "ui/anim/MiniCurve.h"
#include "ui/anim/SequenceNode.h"

namespace MiniAnimation {

template <class T>
using Getter = std::function<T()>;
template <class T>
using Setter = std::function<void(T)>;
template <class T>
using LerpFn = T (*)(T, T, float);

// Raised by a setter or getter whose target object has been destroyed.
struct TargetDestroyed : std::runtime_error {
    TargetDestroyed() : std::runtime_error("animation target destroyed") {}
};

namespace detail {
// The typed half of a pass: the value's getter, setter, lerp and the values of the pass.
struct PassBase {
    virtual ~PassBase() = default;
    virtual void Record() = 0;     // the value to restore after a kill
    virtual void ReadStart() = 0;  // the value this pass starts from
    virtual void Blend(float blend) = 0;
    virtual void WriteTarget() = 0;
    virtual void WriteStart() = 0;
    virtual void WriteRecorded() = 0;
};

template <class T>
struct Pass final : PassBase {
    Pass(Getter<T> g, Setter<T> s, LerpFn<T> l, T t)
        : get(std::move(g)), set(std::move(s)), lerp(l), target(std::move(t)) {}
    void Record() override { recorded = get(); }
    void ReadStart() override { start = get(); }
    void Blend(float blend) override { set(lerp(start, target, blend)); }
    void WriteTarget() override { set(target); }
    void WriteStart() override { set(start); }
    void WriteRecorded() override { set(recorded); }

    Getter<T> get;
    Setter<T> set;
    LerpFn<T> lerp;
    T target;
    T start{};
    T recorded{};
};
}  // namespace detail

class MiniAnimNode final : public SequenceNode {
public:
    // Room for the pass of every built-in value type, so those never allocate.
    static constexpr size_t kPassStorage = 176;

    explicit MiniAnimNode(int key) : key_(key) {}

    int Key() const { return key_; }
    bool IsUsed() const { return isUsed_; }
    bool KillWithComplete() const { return killWithComplete_; }
    MiniCurve Curve() const { return miniCurve_; }
    int LoopTime() const { return loopTime_; }
    bool UnscaledTime() const { return unscaled_; }

    // Settings
    void SetCurve(MiniCurve curve) {
        useAnimationCurve_ = false;
        miniCurve_ = curve;
    }
    void SetCurve(const engine::AnimationCurve& curve) {
        useAnimationCurve_ = true;
        animationCurve_ = curve;
    }
    // loopTime: extra passes after the first; -1 loops forever.
    void SetLoops(int loopTime, LoopType loopType) {
        loopTime_ = loopTime;
        loopType_ = loopType;
    }
    void RegisterCompleted(std::function<void()> action) { onCompleted_.push_back(std::move(action)); }
    // Frame time without the time scale: runs on while the game is paused at time scale 0.
    void SetUnscaledTime(bool unscaled) { unscaled_ = unscaled; }

    // Runs the completion callbacks.
    void Complete();
    // The blend factor at the time fraction `timer` (0..1 of a pass).
    float GetPer(float timer) const;

    // Resolves the task with false at once; the animation returns to the pool at the next
    // update, and the value goes back to where the running pass began.
    void Kill(bool complete) override;

    // Begins the first pass. The value type is fixed for this use.
    template <class T>
    void DoMiniTo(Getter<T> getter, Setter<T> setter, LerpFn<T> lerpMethod, T targetValue, float duration) {
        pass_.template Emplace<detail::Pass<T>>(std::move(getter), std::move(setter), lerpMethod,
                                                std::move(targetValue));
        BeginPass(duration);
    }

    // Defaults for the next use; old handles and tasks stay with the previous one.
    void Reset();

    // Driver side (MiniAnimate)
    enum class StepResult { Keep, Drop, Recycle };
    StepResult Step(float scaledDelta, float unscaledDelta);
    // The restore of a kill: skipped when this use recorded nothing or the target is gone.
    void RestoreAfterKill();
    void MarkUsed() { isUsed_ = true; }
    void MarkUnused() { isUsed_ = false; }
    // The task result of the use before the current one, for handles that outlived it.
    bool LastUseFinished(uint32_t generation) const { return lastGeneration_ == generation && lastFinished_; }

protected:
    void OnExcute() override { AwaitOwnResult(); }

private:
    enum class PassState : uint8_t { Idle, Starting, Running };

    void BeginPass(float duration);
    StepResult EndOfPass();
    StepResult Fail(const char* warning);

    InlineBox<detail::PassBase, kPassStorage> pass_;
    int key_;
    bool isUsed_ = false;
    MiniCurve miniCurve_ = MiniCurve::None;
    engine::AnimationCurve animationCurve_;
    bool useAnimationCurve_ = false;
    std::vector<std::function<void()>> onCompleted_;
    bool killWithComplete_ = false;
    int loopTime_ = 0;
    LoopType loopType_ = LoopType::ResetStart;
    bool positivePathDir_ = true;  // false while a yoyo pass runs backwards
    bool unscaled_ = false;
    float duration_ = 0;
    float timer_ = 0;
    PassState state_ = PassState::Idle;
    bool canceled_ = false;   // killed: the pass ends at its next step without writing
    bool recorded_ = false;   // this use has recorded a value to restore after a kill
    uint32_t lastGeneration_ = 0;
    bool lastFinished_ = false;
};

}  // namespace MiniAnimation
