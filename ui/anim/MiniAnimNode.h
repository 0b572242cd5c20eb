#pragma once
// One pooled animation of the tween engine: moves a value read through a getter and written
// through a setter from its current value to a target over a duration, shaped by a curve.
// Callers never hold this object: they get a handle (MiniAnim, or Tweening's Tween), which
// goes inert once the animation returns to the pool.
//
// Every animation has an owner, an engine object (the target of a shortcut) or a task scope:
// once the owner is gone the animation ends at its next step without writing, its task says
// false and it goes back to the pool. A destroyed target object logs one warning.
//
// An animation runs in one of two ways:
// - a pass (MiniAnim): a pass starts at the first tween phase after it was begun (settings
//   made right after MiniTo apply from its first step), reads its start value then, and
//   writes one blended value per frame; the end of the pass writes the exact target, resolves
//   the task, runs the completion callbacks and returns to the pool, in that order. Loops,
//   pause and kill as MiniAnim documents them.
// - a timeline (the tweening facade): a position on a timeline of loops, played forwards or
//   backwards; see Timeline.h.
// Both are stepped by the run's tween system (AnimSystem) in the tween phase of the frame.
#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <utility>

#include "engine/core/Connection.h"
#include "engine/math/AnimationCurve.h"
#include "ui/anim/CallbackList.h"
#include "ui/anim/InlineBox.h"
#include "ui/anim/MiniCurve.h"
#include "ui/anim/SequenceNode.h"

namespace MiniAnimation {

class AnimSystem;
class Timeline;

template <class T>
using Getter = std::function<T()>;
template <class T>
using Setter = std::function<void(T)>;
template <class T>
using LerpFn = T (*)(T, T, float);
// Moves the end of a pass once its start is known (a rotation that turns the short way).
template <class T>
using AdjustFn = void (*)(const T& start, T& end);

// Raised by a setter or getter whose target object has been destroyed.
struct TargetDestroyed : std::runtime_error {
    TargetDestroyed() : std::runtime_error("animation target destroyed") {}
};

namespace detail {
// The typed half of an animation: the value's getter, setter and lerp, and the values.
struct PassBase {
    virtual ~PassBase() = default;
    virtual void Record() = 0;     // the value to restore after a kill
    virtual void ReadStart() = 0;  // the start from the value, the end from the given value
    virtual void Blend(float blend) = 0;
    virtual void WriteTarget() = 0;  // the end value
    virtual void WriteStart() = 0;
    virtual void WriteRecorded() = 0;
    // From: the end from the value, the start from the given value, written at once.
    virtual void MakeFrom(bool relative) = 0;
    bool relative = false;  // the given value is an amount added to the start
};

template <class T>
T Add(const T& a, const T& b) {
    if constexpr (requires { a + b; })
        return a + b;
    else
        return b;
}

template <class T>
struct Pass final : PassBase {
    // The getter and setter are built in place from whatever callables the caller has.
    template <class G, class S>
    Pass(G&& g, S&& s, LerpFn<T> l, T given, AdjustFn<T> a)
        : lerp(l), set(std::forward<S>(s)), given(std::move(given)), get(std::forward<G>(g)), adjust(a) {}
    void Record() override { recorded = get(); }
    void ReadStart() override {
        start = get();
        end = relative ? Add(start, given) : given;
        if (!relative && adjust) adjust(start, end);
    }
    void Blend(float blend) override { set(lerp(start, end, blend)); }
    void WriteTarget() override { set(end); }
    void WriteStart() override { set(start); }
    void WriteRecorded() override { set(recorded); }
    void MakeFrom(bool fromRelative) override {
        end = get();
        start = fromRelative ? Add(end, given) : given;
        set(start);
    }

    // What a step uses comes first, to share a cache line.
    LerpFn<T> lerp;
    T start{};
    T end{};
    Setter<T> set;
    T given;  // the target as called (an amount when relative, the start for From)
    T recorded{};
    Getter<T> get;
    AdjustFn<T> adjust;
};
}  // namespace detail

class alignas(64) MiniAnimNode final : public SequenceNode {
public:
    // Room for the pass of every built-in value type, so those never allocate.
    static constexpr size_t kPassStorage = 176;

    MiniAnimNode(AnimSystem& system, int key);
    ~MiniAnimNode() override;

    int Key() const { return key_; }
    bool IsUsed() const { return isUsed_; }
    bool KillWithComplete() const { return killWithComplete_; }
    MiniCurve Curve() const { return miniCurve_; }
    int LoopTime() const { return loopTime_; }
    bool UnscaledTime() const { return unscaled_; }
    const engine::Owner& GetOwner() const { return owner_; }
    AnimSystem& System() const { return system_; }

    // Settings
    void SetOwner(const engine::Owner& owner) { owner_ = owner; }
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
    // Called at the end, only while `owner` lives and the connection is kept.
    template <class F>
    [[nodiscard]] engine::Connection RegisterCompleted(const engine::Owner& owner, F&& action) {
        return onCompleted_.Connect(owner, std::forward<F>(action));
    }
    // Frame time without the time scale: runs on while the game is paused at time scale 0.
    void SetUnscaledTime(bool unscaled) { unscaled_ = unscaled; }

    // Runs the completion callbacks.
    void Complete();
    // The blend factor at the time fraction `timer` (0..1 of a pass).
    float GetPer(float timer) const {
        // None and Linear keep the fraction; checked here, as most animations use them.
        if (!useAnimationCurve_ && (miniCurve_ == MiniCurve::None || miniCurve_ == MiniCurve::Linear)) return timer;
        return CurvedPer(timer);
    }

    // A pass: resolves the task with false at once; the animation returns to the pool at the
    // next tween phase, and the value goes back to where the running pass began.
    // A timeline: ends where it stands (the quit handling kills every animation this way).
    void Kill(bool complete) override;

    // Begins the first pass. The value type is fixed for this use.
    template <class T, class G, class S>
    void DoMiniTo(G&& getter, S&& setter, LerpFn<T> lerpMethod, T targetValue, float duration) {
        pass_.template Emplace<detail::Pass<T>>(std::forward<G>(getter), std::forward<S>(setter), lerpMethod,
                                                std::move(targetValue), nullptr);
        BeginPass(duration);
    }
    // Timeline mode, animating a value, or empty (a sequence of other timelines).
    template <class T>
    Timeline& BeginTimeline(Getter<T>&& getter, Setter<T>&& setter, LerpFn<T> lerp, T end, float duration,
                            AdjustFn<T> adjust) {
        pass_.template Emplace<detail::Pass<T>>(std::move(getter), std::move(setter), lerp, std::move(end), adjust);
        return BeginTimeline(duration, false);
    }
    Timeline& BeginSequenceTimeline() { return BeginTimeline(0, true); }
    // nullptr for a pass.
    Timeline* GetTimeline() const { return timelineMode_ ? timeline_.get() : nullptr; }
    detail::PassBase* GetPass() const { return pass_.Get(); }

    // Defaults for the next use; old handles and tasks stay with the previous one.
    void Reset();

    // Driver side (AnimSystem)
    enum class StepResult { Keep, Drop, Recycle };
    StepResult Step(float scaledDelta, float unscaledDelta);
    // The restore of a kill: skipped when this use recorded nothing or the owner is gone.
    void RestoreAfterKill();
    void MarkUsed() { isUsed_ = true; }
    void MarkUnused() { isUsed_ = false; }
    bool IsListed() const { return listed_; }
    void SetListed(bool listed) { listed_ = listed; }
    // The task result of the use before the current one, for handles that outlived it.
    bool LastUseFinished(uint64_t use) const { return lastUse_ == use && lastFinished_; }
    // The owner is gone: one warning for a destroyed object, then the end of the use.
    void OwnerGone();

protected:
    void OnExcute() override { AwaitOwnResult(); }

private:
    friend class Timeline;
    enum class PassState : uint8_t { Idle, Starting, Running };

    float CurvedPer(float timer) const;
    void BeginPass(float duration);
    Timeline& BeginTimeline(float duration, bool sequence);
    // The rare turns of a step, out of line.
    bool StartPass(StepResult& result);  // false: the step ends with `result`
    StepResult OwnerGoneStep();
    StepResult SetterFailed();
    StepResult StepTimeline(float scaledDelta, float unscaledDelta);
    StepResult EndOfPass();
    StepResult Fail(const char* warning);

    // Read by every step, kept together (thousands of animations step each frame).
    PassState state_ = PassState::Idle;
    bool canceled_ = false;  // killed: the pass ends at its next step without writing
    bool timelineMode_ = false;
    bool positivePathDir_ = true;  // false while a yoyo pass runs backwards
    bool unscaled_ = false;
    bool useAnimationCurve_ = false;
    bool recorded_ = false;  // this use has recorded a value to restore after a kill
    bool isUsed_ = false;
    bool listed_ = false;  // the system steps this use
    MiniCurve miniCurve_ = MiniCurve::None;
    float timer_ = 0;
    float duration_ = 0;
    int loopTime_ = 0;
    LoopType loopType_ = LoopType::ResetStart;
    engine::Owner owner_;
    CallbackList onCompleted_;
    InlineBox<detail::PassBase, kPassStorage> pass_;
    // The rest
    AnimSystem& system_;
    std::unique_ptr<Timeline> timeline_;  // made on the first timeline use, kept for later ones
    int key_;
    bool killWithComplete_ = false;
    bool lastFinished_ = false;
    uint64_t lastUse_ = 0;
    engine::AnimationCurve animationCurve_;
};

// Inline: the driver runs it for every animation in every frame.
inline MiniAnimNode::StepResult MiniAnimNode::Step(float scaledDelta, float unscaledDelta) {
    if (timelineMode_) return StepTimeline(scaledDelta, unscaledDelta);
    if (state_ == PassState::Idle || canceled_) {
        state_ = PassState::Idle;
        return StepResult::Drop;
    }
    // A paused animation touches nothing: its owner is checked once it moves again.
    if (IsPaused()) return StepResult::Keep;
    if (!owner_.IsAlive()) return OwnerGoneStep();
    if (state_ == PassState::Starting) {
        StepResult ended;
        if (!StartPass(ended)) return ended;
    } else if (!(timer_ <= duration_)) {
        return EndOfPass();
    }
    const float t = timer_ / duration_;
    const float blend = GetPer(positivePathDir_ ? t : 1 - t);
    try {
        pass_->Blend(blend);
    } catch (...) {
        return SetterFailed();
    }
    timer_ += unscaled_ ? unscaledDelta : scaledDelta;
    return StepResult::Keep;
}

}  // namespace MiniAnimation
