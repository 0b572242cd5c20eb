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
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <new>
#include <stdexcept>
#include <type_traits>
#include <utility>

#include "engine/core/Connection.h"
#include "engine/math/AnimationCurve.h"
#include "ui/anim/CallbackList.h"
#include "ui/anim/EaseCurve.h"
#include "ui/anim/InlineBox.h"
#include "ui/anim/Lerp.h"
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
template <class>
inline constexpr bool kNoLerp = false;

template <class T>
inline constexpr bool kHasBuiltInLerp =
    std::is_same_v<T, float> || std::is_same_v<T, double> || std::is_same_v<T, int> ||
    std::is_same_v<T, engine::Vector2> || std::is_same_v<T, engine::Vector3> || std::is_same_v<T, engine::Vector4> ||
    std::is_same_v<T, engine::Color> || std::is_same_v<T, engine::Quaternion>;

template <class T>
constexpr LerpFn<T> DefaultLerp() {
    if constexpr (std::is_same_v<T, float>)
        return &Lerp::FloatLerp;
    else if constexpr (std::is_same_v<T, double>)
        return &Lerp::DoubleLerp;
    else if constexpr (std::is_same_v<T, int>)
        return &Lerp::IntLerp;
    else if constexpr (std::is_same_v<T, engine::Vector2>)
        return &Lerp::Vector2Lerp;
    else if constexpr (std::is_same_v<T, engine::Vector3>)
        return &Lerp::Vector3Lerp;
    else if constexpr (std::is_same_v<T, engine::Vector4>)
        return &Lerp::Vector4Lerp;
    else if constexpr (std::is_same_v<T, engine::Color>)
        return &Lerp::ColorLerp;
    else if constexpr (std::is_same_v<T, engine::Quaternion>)
        return &Lerp::QuaternionLerp;
    else
        static_assert(kNoLerp<T>, "no built-in lerp for this value type: use MiniAnimate::MiniToWith");
}

// A lerp fixed when the pass is made: a direct call, inlined for the simple types.
template <class T, LerpFn<T> F>
struct FixedLerp {
    T operator()(const T& a, const T& b, float f) const { return F(a, b, f); }
};
// A lerp given at run time (a value type of the caller's own).
template <class T>
struct LerpPointer {
    LerpFn<T> fn;
    T operator()(const T& a, const T& b, float f) const { return fn(a, b, f); }
};

// The half of a pass that a step touches: the two ends and the setter. It lives in the
// animation's step record when it fits, so a step reads one cache line.
struct StepPass {
    virtual ~StepPass() = default;
    // The lerp and the setter are called directly inside it. A step reaches it through its
    // record's blend function (one indirect call); a timeline through this.
    virtual void Blend(float blend) = 0;
};
template <class T>
struct StepPassOf : StepPass {
    virtual void Set(const T& value) = 0;
    T start{};
    T end{};
};
// S: the caller's setter as it came (a lambda stays a lambda); L: the lerp.
template <class T, class S, class L>
struct StepPassImpl final : StepPassOf<T> {
    template <class SA>
    StepPassImpl(SA&& s, L l) : set(std::forward<SA>(s)), lerp(l) {}
    void Blend(float blend) override { set(lerp(this->start, this->end, blend)); }
    void Set(const T& value) override { set(value); }
    S set;
    [[no_unique_address]] L lerp;
};

// The typed half of an animation that runs at the turns of a pass: reading the start,
// writing the ends, the value to restore after a kill.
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

template <class T, class G>
struct Pass final : PassBase {
    template <class GA>
    Pass(StepPassOf<T>& s, GA&& g, T given, AdjustFn<T> a)
        : step(s), given(std::move(given)), get(std::forward<GA>(g)), adjust(a) {}
    void Record() override { recorded = get(); }
    void ReadStart() override {
        step.start = get();
        step.end = relative ? Add(step.start, given) : given;
        if (!relative && adjust) adjust(step.start, step.end);
    }
    void Blend(float blend) override { step.Blend(blend); }
    void WriteTarget() override { step.Set(step.end); }
    void WriteStart() override { step.Set(step.start); }
    void WriteRecorded() override { step.Set(recorded); }
    void MakeFrom(bool fromRelative) override {
        step.end = get();
        step.start = fromRelative ? Add(step.end, given) : given;
        step.Set(step.start);
    }

    StepPassOf<T>& step;
    T given;  // the target as called (an amount when relative, the start for From)
    T recorded{};
    G get;
    AdjustFn<T> adjust;
};
}  // namespace detail

// What a step of a running animation reads, in one cache line. The pool keeps the records of
// its animations side by side (AnimSystem), so a frame over many animations streams through
// them instead of through the animations, whose other fields a step never reads.
struct alignas(64) StepRecord {
    enum Flag : uint8_t {
        kCanceled = 1,     // killed: the pass ends at its next step without writing
        kPaused = 2,       // the node's pause flag
        kBackwards = 4,    // a yoyo pass running backwards
        kUnscaled = 8,     // frame time without the time scale
        kTimeline = 16,    // played by the node's timeline
        kObjectOwner = 32, // the owner is `owner`; else the node's owner (a scope) is asked
        kKeyframedEase = 64,  // `ease` is kKeyframed
    };
    static constexpr uint8_t kKeyframed = 255;  // `ease`: the node's keyframed curve
    static constexpr uint8_t kRunning = 2;      // `state`: a pass is under way

    // The head word: the use, the state and the flags are tested together (Head).
    uint32_t use = 0;  // low bits of the node's use number; the driver's entries carry them
    uint8_t state = 0;  // MiniAnimNode::PassState
    uint8_t flags = 0;
    uint8_t ease = 0;   // curve id 0..31 (outside it: linear) or kKeyframed
    uint8_t spare = 0;
    float timer = 0;
    float duration = 0;
    engine::ObjectId owner;
    // The step half's blend, called with `storage`: the step half itself when it fits there,
    // else the address of the one in the node. A direct function, so a step loads no vtable.
    using BlendFn = void (*)(unsigned char* storage, float blend);
    BlendFn blend = nullptr;
    alignas(8) unsigned char storage[32];

    bool Has(Flag f) const { return (flags & f) != 0; }
    // The use in the low half, then the state, the flags, the curve (one load).
    uint64_t Head() const {
        return use | static_cast<uint64_t>(state) << 32 | static_cast<uint64_t>(flags) << 40 |
               static_cast<uint64_t>(ease) << 48 | static_cast<uint64_t>(spare) << 56;
    }
    static constexpr uint64_t HeadOf(uint32_t use, uint8_t state, uint8_t flags) {
        return use | static_cast<uint64_t>(state) << 32 | static_cast<uint64_t>(flags) << 40;
    }
    void Set(Flag f, bool on) { flags = on ? static_cast<uint8_t>(flags | f) : static_cast<uint8_t>(flags & ~f); }
    void Blend(float value) { blend(storage, value); }
};
static_assert(sizeof(StepRecord) == 64, "a step record is one cache line");
static_assert(offsetof(StepRecord, spare) == 7, "the head word is the record's first eight bytes");

namespace detail {
template <class Impl>
void BlendHere(unsigned char* storage, float blend) {
    std::launder(reinterpret_cast<Impl*>(storage))->Impl::Blend(blend);
}
template <class Impl>
void BlendThere(unsigned char* storage, float blend) {
    Impl* impl;
    std::memcpy(&impl, storage, sizeof impl);
    impl->Impl::Blend(blend);
}
}  // namespace detail

class MiniAnimNode final : public SequenceNode {
public:
    // Room for the pass of every built-in value type, so those never allocate.
    static constexpr size_t kPassStorage = 128;
    static constexpr size_t kStepStorage = 80;  // a step half too big for the step record

    // `record` is this node's step record, kept by the pool beside the others.
    MiniAnimNode(AnimSystem& system, int key, StepRecord& record);
    ~MiniAnimNode() override;

    int Key() const { return key_; }
    bool IsUsed() const { return isUsed_; }
    bool KillWithComplete() const { return killWithComplete_; }
    MiniCurve Curve() const { return miniCurve_; }
    int LoopTime() const { return loopTime_; }
    bool UnscaledTime() const { return record_.Has(StepRecord::kUnscaled); }
    const engine::Owner& GetOwner() const { return owner_; }
    AnimSystem& System() const { return system_; }
    StepRecord& Record() const { return record_; }

    // Settings
    void SetOwner(const engine::Owner& owner) {
        owner_ = owner;
        record_.owner = owner.ObjectOwner();
        record_.Set(StepRecord::kObjectOwner, owner.IsObject());
    }
    void SetCurve(MiniCurve curve) {
        useAnimationCurve_ = false;
        miniCurve_ = curve;
        const auto id = static_cast<int32_t>(curve);
        record_.ease = id >= 0 && id < 32 ? static_cast<uint8_t>(id) : static_cast<uint8_t>(MiniCurve::Linear);
        record_.Set(StepRecord::kKeyframedEase, false);
    }
    void SetCurve(const engine::AnimationCurve& curve) {
        useAnimationCurve_ = true;
        animationCurve_ = curve;
        record_.ease = StepRecord::kKeyframed;
        record_.Set(StepRecord::kKeyframedEase, true);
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
    void SetUnscaledTime(bool unscaled) { record_.Set(StepRecord::kUnscaled, unscaled); }

    // Control (the record keeps a copy of the pause flag for the step)
    void Pause() override {
        SequenceNode::Pause();
        record_.Set(StepRecord::kPaused, true);
    }
    void Resume() override {
        SequenceNode::Resume();
        record_.Set(StepRecord::kPaused, false);
    }

    // Runs the completion callbacks.
    void Complete();
    // The blend factor at the time fraction `timer` (0..1 of a pass).
    float GetPer(float timer) const { return PerOf(record_, *this, timer); }

    // A pass: resolves the task with false at once; the animation returns to the pool at the
    // next tween phase, and the value goes back to where the running pass began.
    // A timeline: ends where it stands (the quit handling kills every animation this way).
    void Kill(bool complete) override;

    // Begins the first pass. The value type is fixed for this use.
    template <class T, class G, class S>
    void DoMiniTo(G&& getter, S&& setter, LerpFn<T> lerpMethod, T targetValue, float duration) {
        EmplacePass<T>(std::forward<G>(getter), std::forward<S>(setter), lerpMethod, std::move(targetValue), nullptr);
        BeginPass(duration);
    }
    // Timeline mode, animating a value, or empty (a sequence of other timelines).
    template <class T>
    Timeline& BeginTimeline(Getter<T>&& getter, Setter<T>&& setter, LerpFn<T> lerp, T end, float duration,
                            AdjustFn<T> adjust) {
        EmplacePass<T>(std::move(getter), std::move(setter), lerp, std::move(end), adjust);
        return BeginTimeline(duration, false);
    }
    Timeline& BeginSequenceTimeline() { return BeginTimeline(0, true); }
    // nullptr for a pass.
    Timeline* GetTimeline() const { return record_.Has(StepRecord::kTimeline) ? timeline_.get() : nullptr; }
    detail::PassBase* GetPass() const { return pass_; }

    // Defaults for the next use; old handles and tasks stay with the previous one.
    void Reset();

    // Driver side (AnimSystem)
    enum class StepResult { Keep, Drop, Recycle };
    // The common step, from the record alone: a running pass of an object's animation moves
    // one frame on. Anything else (a turn of the pass, a pause, a kill, a timeline, a scope
    // owner, a keyframed curve) is left to Step. The timer moves and `blend` is the value the
    // caller writes next (StepRecord::Blend), so the driver has done with the record before
    // the setter runs.
    // Stepped: the pass goes on at the next step; Ended: this step took the timer past the
    // end, so the next one turns the pass; Slow: nothing done, Step does it; Stale: the record
    // serves another use than `use`.
    enum class FastResult { Stepped, Ended, Slow, Stale };
    static FastResult FastAdvance(StepRecord& r, uint32_t use, float scaledDelta, float unscaledDelta, float& blend);
    // The cache lines from the start of a node that the turn of a pass reads.
    static constexpr int kTurnLines = 3;
    // Every case of a step; out of line.
    StepResult Step(float scaledDelta, float unscaledDelta);
    // A setter failed in a fast step.
    StepResult SetterFailed();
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
    static_assert(static_cast<uint8_t>(PassState::Running) == StepRecord::kRunning);

    static float PerOf(const StepRecord& r, const MiniAnimNode& node, float timer) {
        // None and Linear keep the fraction; checked first, as most animations use them.
        if (r.ease <= static_cast<uint8_t>(MiniCurve::Linear)) return timer;
        if (r.ease == StepRecord::kKeyframed) return node.KeyframedPer(timer);
        return static_cast<float>(EaseCurve::Evalute(static_cast<MiniCurve>(r.ease), timer));
    }
    static bool OwnerAlive(const StepRecord& r, const MiniAnimNode& node) {
        return r.Has(StepRecord::kObjectOwner) ? engine::Object::Resolve(r.owner) != nullptr : node.owner_.IsAlive();
    }
    float KeyframedPer(float timer) const;
    PassState State() const { return static_cast<PassState>(record_.state); }
    void SetState(PassState state) { record_.state = static_cast<uint8_t>(state); }
    // The pass of this use: the step half in the record when it fits, else in the node; a
    // built-in lerp is bound into it, so a step calls it directly.
    template <class T, class G, class S>
    void EmplacePass(G&& getter, S&& setter, LerpFn<T> lerp, T given, AdjustFn<T> adjust) {
        ClearPass();
        detail::StepPassOf<T>* step;
        if constexpr (detail::kHasBuiltInLerp<T>) {
            if (lerp == detail::DefaultLerp<T>())
                step = &EmplaceStep<T, std::decay_t<S>>(std::forward<S>(setter),
                                                        detail::FixedLerp<T, detail::DefaultLerp<T>()>{});
            else
                step = &EmplaceStep<T, std::decay_t<S>>(std::forward<S>(setter), detail::LerpPointer<T>{lerp});
        } else {
            step = &EmplaceStep<T, std::decay_t<S>>(std::forward<S>(setter), detail::LerpPointer<T>{lerp});
        }
        pass_ = &passBox_.template Emplace<detail::Pass<T, std::decay_t<G>>>(*step, std::forward<G>(getter),
                                                                           std::move(given), adjust);
    }
    template <class T, class S, class L, class SA>
    detail::StepPassImpl<T, S, L>& EmplaceStep(SA&& setter, L lerp) {
        using Impl = detail::StepPassImpl<T, S, L>;
        Impl* made;
        if constexpr (sizeof(Impl) <= sizeof(StepRecord::storage) && alignof(Impl) <= 8) {
            made = new (record_.storage) Impl(std::forward<SA>(setter), lerp);
            stepInRecord_ = true;
            record_.blend = &detail::BlendHere<Impl>;
        } else {
            made = &stepBox_.template Emplace<Impl>(std::forward<SA>(setter), lerp);
            std::memcpy(record_.storage, &made, sizeof made);
            record_.blend = &detail::BlendThere<Impl>;
        }
        return *made;
    }
    void ClearPass();
    void BeginPass(float duration);
    Timeline& BeginTimeline(float duration, bool sequence);
    // The rare turns of a step, out of line.
    bool StartPass(StepResult& result);  // false: the step ends with `result`
    StepResult OwnerGoneStep();
    StepResult StepTimeline(float scaledDelta, float unscaledDelta);
    StepResult EndOfPass();
    StepResult Fail(const char* warning);
    void MirrorUse() { record_.use = static_cast<uint32_t>(Use()); }

    // What the turn of a pass reads comes first, the getter's pass right after it: the driver
    // prefetches these lines a few steps before a turn (kTurnLines).
    StepRecord& record_;  // what a step reads: the pass state, timer, curve, owner, step half
    detail::PassBase* pass_ = nullptr;  // in passBox_
    bool stepInRecord_ = false;         // the step half lives in the record's storage
    bool useAnimationCurve_ = false;
    bool recorded_ = false;  // this use has recorded a value to restore after a kill
    bool isUsed_ = false;
    bool listed_ = false;  // the system steps this use
    bool killWithComplete_ = false;
    bool lastFinished_ = false;
    MiniCurve miniCurve_ = MiniCurve::None;  // as set; the record keeps the curve a step uses
    int loopTime_ = 0;
    LoopType loopType_ = LoopType::ResetStart;
    int key_;
    InlineBox<detail::PassBase, kPassStorage> passBox_;
    engine::Owner owner_;
    InlineBox<detail::StepPass, kStepStorage> stepBox_;
    CallbackList onCompleted_;
    AnimSystem& system_;
    std::unique_ptr<Timeline> timeline_;  // made on the first timeline use, kept for later ones
    uint64_t lastUse_ = 0;
    engine::AnimationCurve animationCurve_;
};

// Inline, into the driver's loop: it runs for every animation in every frame.
[[gnu::always_inline]] inline MiniAnimNode::FastResult MiniAnimNode::FastAdvance(StepRecord& r, uint32_t use,
                                                                           float scaledDelta, float unscaledDelta,
                                                                           float& blend) {
    constexpr uint8_t kSlowFlags = StepRecord::kTimeline | StepRecord::kCanceled | StepRecord::kPaused |
                                   StepRecord::kObjectOwner | StepRecord::kKeyframedEase;
    constexpr uint64_t kMask = StepRecord::HeadOf(0xFFFFFFFFu, 0xFF, kSlowFlags);
    const uint64_t common = StepRecord::HeadOf(use, StepRecord::kRunning, StepRecord::kObjectOwner);
    // Non-short-circuit tests: one branch for the common case.
    const bool fast = ((r.Head() & kMask) == common) & (r.timer <= r.duration);
    if (!fast || !engine::Object::IsLive(r.owner)) [[unlikely]]
        return r.use != use ? FastResult::Stale : FastResult::Slow;
    const float t = r.timer / r.duration;
    const float x = r.Has(StepRecord::kBackwards) ? 1 - t : t;
    const float next = r.timer + (r.Has(StepRecord::kUnscaled) ? unscaledDelta : scaledDelta);
    r.timer = next;
    // One jump on the curve id, linear included: the mask above let no keyframed curve through.
    blend = static_cast<float>(EaseCurve::Evalute<true>(static_cast<MiniCurve>(r.ease), x));
    return next <= r.duration ? FastResult::Stepped : FastResult::Ended;
}

}  // namespace MiniAnimation
