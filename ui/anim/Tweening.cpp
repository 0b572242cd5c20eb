#include "ui/anim/Tweening.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <optional>
#include <vector>

#include "engine/base/Log.h"
#include "engine/math/Mathf.h"
#include "ui/anim/EaseCurve.h"
#include "ui/anim/InlineBox.h"
#include "ui/anim/Lerp.h"
#include "ui/anim/MiniAnimate.h"
#include "ui/anim/ShortcutTarget.h"

namespace Tweening {

using engine::Color;
using engine::Vector2;
using engine::Vector3;
using MiniAnimation::Getter;
using MiniAnimation::LerpFn;
using MiniAnimation::MiniAnim;
using MiniAnimation::MiniAnimate;
using MiniAnimation::MiniCurve;
using MiniAnimation::Setter;
using MiniAnimation::detail::Alive;

namespace {
// The clock animation runs linearly from 0 to this many seconds over as many seconds, so its
// value is the time since it started.
constexpr double kClockSpan = 1e9;
// Its float timer loses precision as it grows: a fresh clock replaces it after this long.
constexpr double kReclockAfter = 256;
constexpr double kInfinity = std::numeric_limits<double>::infinity();
constexpr const char* kTargetGone = "Tween: target destroyed, tween killed";

struct ClipBase {
    virtual ~ClipBase() = default;
    virtual void Startup() = 0;  // reads the start value
    virtual void Apply(float blend) = 0;
    virtual void MakeFrom(bool relative) = 0;
    bool relative = false;
};

template <class T>
T Add(const T& a, const T& b) {
    if constexpr (requires { a + b; })
        return a + b;
    else
        return b;
}

template <class T>
struct Clip final : ClipBase {
    using Adjust = void (*)(const T& start, T& end);
    Clip(Getter<T> g, Setter<T> s, LerpFn<T> l, T e, Adjust a)
        : get(std::move(g)), set(std::move(s)), lerp(l), given(std::move(e)), adjust(a) {}
    void Startup() override {
        start = get();
        end = relative ? Add(start, given) : given;
        if (!relative && adjust) adjust(start, end);
    }
    void Apply(float blend) override { set(lerp(start, end, blend)); }
    void MakeFrom(bool fromRelative) override {
        end = get();
        start = fromRelative ? Add(end, given) : given;
        set(start);
    }

    Getter<T> get;
    Setter<T> set;
    LerpFn<T> lerp;
    T given;  // the end value as called (an amount when relative, the start for From)
    Adjust adjust;
    T start{};
    T end{};
};

// Absolute rotations turn each axis the short way round.
void ShortestAngles(const Vector3& start, Vector3& end) {
    for (int i = 0; i < 3; ++i) end[i] = start[i] + engine::Mathf::DeltaAngle(start[i], end[i]);
}

}  // namespace

class TweenCore {
public:
    enum class Kind { Tweener, Sequence };
    struct Item {
        TweenCore* child = nullptr;  // a nested tween, or none for a callback
        uint32_t childGeneration = 0;
        double at = 0;
        std::function<void()> callback;
    };

    // --- pool --------------------------------------------------------------------------------
    struct Registry {
        std::vector<std::unique_ptr<TweenCore>> all;  // never released: handles check generations
        std::vector<TweenCore*> free;
        bool listening = false;
    };
    static Registry& Reg() {
        static Registry* registry = new Registry();
        return *registry;
    }

    static TweenCore* Spawn(Kind kind) {
        MiniAnimate::EnsureDriver();  // before any state of ours: a stale driver drops everything
        Registry& r = Reg();
        if (!r.listening) {
            r.listening = true;
            MiniAnimate::AddDropListener(&DropAll);
        }
        TweenCore* core;
        if (!r.free.empty()) {
            core = r.free.back();
            r.free.pop_back();
        } else {
            r.all.push_back(std::make_unique<TweenCore>());
            core = r.all.back().get();
        }
        core->inUse = true;
        core->killed = false;
        core->kind = kind;
        core->ease = kind == Kind::Sequence ? Ease::Linear : Ease::OutQuad;
        return core;
    }

    // Engine teardown: forget everything without callbacks.
    static void DropAll() {
        for (auto& core : Reg().all)
            if (core->inUse) {
                core->depth = 0;
                core->Free();
            }
    }

    template <class T>
    static Tween Make(Getter<T> getter, Setter<T> setter, T end, float duration, engine::ObjectId target,
                      typename Clip<T>::Adjust adjust = nullptr) {
        TweenCore* c = Spawn(Kind::Tweener);
        c->clip.template Emplace<Clip<T>>(std::move(getter), std::move(setter), MiniAnimation::detail::DefaultLerp<T>(),
                                          std::move(end), adjust);
        c->duration = duration;
        c->target = target;
        c->playing = true;
        c->StartClock();
        return Tween(c, c->generation);
    }

    static Sequence MakeSequence() {
        TweenCore* c = Spawn(Kind::Sequence);
        c->playing = true;
        c->StartClock();
        return Sequence(c, c->generation);
    }

    bool Alive(uint32_t gen) const { return inUse && !killed && generation == gen; }

    // Keeps the core's memory for its use while its code is on the stack.
    struct Scope {
        explicit Scope(TweenCore* core) : c(core) { ++c->depth; }
        ~Scope() {
            if (--c->depth == 0 && c->pendingFree) c->Free();
        }
        TweenCore* c;
    };

    // --- timeline ----------------------------------------------------------------------------
    int EffectiveLoops() const {
        if (loops < 0) return parent ? 1 : -1;
        return loops < 1 ? 1 : loops;
    }
    double LoopDuration() const {
        if (kind == Kind::Tweener) return duration > 0 ? duration : 0;
        double d = cursor;
        for (const Item& it : items)
            if (it.child && it.child->Alive(it.childGeneration)) d = std::max(d, it.at + it.child->FullDuration());
        return d;
    }
    double FullDuration() const {
        int n = EffectiveLoops();
        return n < 0 ? kInfinity : LoopDuration() * n;
    }

    struct Pos {
        int loop;
        double raw;  // 0..D inside the loop, before yoyo mirroring
    };
    Pos PosAt(double e, double d) const {
        int n = EffectiveLoops();
        if (n > 0 && e >= d * n) return {n - 1, d};
        int loop = static_cast<int>(std::floor(e / d));
        return {loop, std::clamp(e - loop * d, 0.0, d)};
    }
    double Mirror(int loop, double raw, double d) const {
        return loopType == LoopType::Yoyo && (loop % 2) != 0 ? d - raw : raw;
    }
    float Fraction(double local, double d) const {
        return static_cast<float>(MiniAnimation::EaseCurve::Evalute(ease, static_cast<float>(local / d)));
    }

    void TargetGone() {
        engine::Log::Warning(kTargetGone);
        TweenCore* root = this;
        while (root->parent) root = root->parent;
        root->Release(false);
    }

    // Shows the timeline at position e (seconds over all loops).
    void GotoElapsed(double e, bool forward) {
        Scope scope(this);
        elapsed = e;
        if (kind == Kind::Tweener) {
            if (!startedUp) {
                startedUp = true;
                try {
                    clip->Startup();
                } catch (...) {
                    TargetGone();
                    return;
                }
            }
            const double d = LoopDuration();
            float blend;
            if (d <= 0) {
                blend = forward ? Fraction(1, 1) : Fraction(0, 1);
            } else {
                Pos p = PosAt(e, d);
                blend = Fraction(Mirror(p.loop, p.raw, d), d);
            }
            try {
                clip->Apply(blend);
            } catch (...) {
                TargetGone();
                return;
            }
        } else {
            startedUp = true;
            const double d = LoopDuration();
            if (d <= 0) {
                ApplyLocal(0);
            } else {
                Pos p = PosAt(e, d);
                // Loop boundaries are crossed one by one, so children see every end and start.
                while (curLoop < p.loop && !killed) {
                    ApplyLocal(Eased(Mirror(curLoop, d, d), d));
                    ++curLoop;
                    if (killed) return;
                    ApplyLocal(Eased(Mirror(curLoop, 0, d), d));
                    if (loopType == LoopType::Restart) appliedLocal = -1;  // callbacks at 0 fire again
                }
                while (curLoop > p.loop && !killed) {
                    ApplyLocal(Eased(Mirror(curLoop, 0, d), d));
                    --curLoop;
                    if (killed) return;
                    ApplyLocal(Eased(Mirror(curLoop, d, d), d));
                }
                if (killed) return;
                ApplyLocal(Eased(Mirror(p.loop, p.raw, d), d));
            }
        }
        if (killed) return;
        if (onUpdate) {
            // Moved out, not copied: no allocation per frame, and a callback may replace itself.
            auto fn = std::move(onUpdate);
            onUpdate = nullptr;
            fn();
            if (!onUpdate && !killed) onUpdate = std::move(fn);
        }
    }

    double Eased(double local, double d) const {
        if (ease == Ease::Linear || ease == Ease::None) return local;
        return d * Fraction(local, d);
    }

    // A sequence at local time `local` of one loop: children forwards in order of position,
    // backwards in reverse order; callbacks fire when passed forwards.
    void ApplyLocal(double local) {
        const double prev = appliedLocal;
        const bool forward = local >= prev;
        appliedLocal = local;
        if (forward) {
            for (size_t i = 0; i < items.size() && !killed; ++i) {
                // Fields by value: a callback may add items and move the vector.
                TweenCore* c = items[i].child;
                const uint32_t childGen = items[i].childGeneration;
                const double at = items[i].at;
                if (c) {
                    if (!c->Alive(childGen)) continue;
                    double cl = local - at;
                    if (cl < 0 && !c->startedUp) continue;
                    const double full = c->FullDuration();
                    cl = std::clamp(cl, 0.0, full);
                    const bool reachesEnd = cl >= full;
                    if (c->startedUp && cl == c->elapsed && !(reachesEnd && !c->completed)) continue;
                    Scope child(c);
                    c->GotoElapsed(cl, true);
                    if (killed) return;
                    if (reachesEnd && !c->completed) {
                        c->completed = true;
                        c->FireComplete();
                    }
                } else if (prev < at && at <= local && items[i].callback) {
                    auto fn = items[i].callback;
                    fn();
                }
            }
        } else {
            for (size_t i = items.size(); i-- > 0 && !killed;) {
                if (i >= items.size()) continue;
                TweenCore* c = items[i].child;
                const uint32_t childGen = items[i].childGeneration;
                const double at = items[i].at;
                if (!c || !c->Alive(childGen) || !c->startedUp) continue;
                const double cl = std::clamp(local - at, 0.0, c->FullDuration());
                if (cl == c->elapsed && !c->completed) continue;
                Scope child(c);
                c->completed = false;
                c->GotoElapsed(cl, false);
            }
        }
    }

    // --- playing -----------------------------------------------------------------------------
    void StartClock() {
        if (clock.IsAlive()) {
            clock.SetUnscaledTime(unscaled);
            clock.Resume();
            return;
        }
        ++clockSerial;
        lastClock = 0;
        TweenCore* self = this;
        const uint32_t gen = generation;
        const uint32_t serial = clockSerial;
        clock = MiniAnimate::MiniTo([] { return 0.0; },
                                    [self, gen, serial](double v) { self->OnClock(gen, serial, v); }, kClockSpan,
                                    static_cast<float>(kClockSpan), MiniCurve::Linear);
        clock.SetUnscaledTime(unscaled);
    }
    void StopClock() {
        if (!clock.IsAlive()) return;
        ++clockSerial;  // the kill's restore write lands on a stale serial
        MiniAnim c = clock;
        clock = {};
        c.Kill(false);
    }
    void PauseClock() { clock.Pause(); }

    void OnClock(uint32_t gen, uint32_t serial, double value) {
        if (!Alive(gen) || serial != clockSerial) return;
        const double delta = value - lastClock;
        lastClock = value;
        if (!playing) return;
        Scope scope(this);
        Advance(delta * dir);
        if (Alive(gen) && playing && lastClock > kReclockAfter) {
            StopClock();
            StartClock();
        }
    }

    void Advance(double delta) {
        const double full = FullDuration();
        const bool forward = dir > 0;
        const double next = std::clamp(elapsed + delta, 0.0, full);
        const bool atEnd = forward ? next >= full : next <= 0;
        if (startedUp && next == elapsed && !atEnd) return;
        GotoElapsed(next, forward);
        if (killed) return;
        if (forward && next >= full)
            ReachedEnd();
        else if (!forward && next <= 0)
            ReachedStart();
    }

    void ReachedEnd() {
        completed = true;
        playing = false;
        PauseClock();
        const uint32_t gen = generation;
        FireComplete();
        if (Alive(gen) && autoKill) Release(true);
    }
    void ReachedStart() {
        playing = false;
        PauseClock();
    }

    void FireComplete() {
        Scope scope(this);
        ResolveTask(true);
        const uint32_t gen = generation;
        for (size_t i = 0; i < onComplete.size() && Alive(gen); ++i) {
            auto fn = onComplete[i];
            if (fn) fn();
        }
    }

    void ResolveTask(bool value) {
        if (result) return;
        result = value;
        if (tcs) tcs->TrySetResult(value);
    }

    engine::Task<bool> GetTask() {
        if (!tcs) {
            tcs.emplace();
            if (result) tcs->TrySetResult(*result);
        }
        return tcs->GetTask();
    }

    // --- control -----------------------------------------------------------------------------
    bool Controllable() const { return parent == nullptr; }

    void Play() {
        if (!Controllable()) return;
        const bool done = dir > 0 ? (startedUp && elapsed >= FullDuration()) : elapsed <= 0;
        if (done) return;
        if (dir > 0) completed = false;
        playing = true;
        StartClock();
    }
    void Pause() {
        if (!Controllable()) return;
        playing = false;
        PauseClock();
    }
    void Restart() {
        if (!Controllable()) return;
        Scope scope(this);
        completed = false;
        if (startedUp) {
            GotoElapsed(0, false);
            if (killed) return;
            appliedLocal = -1;
        }
        elapsed = 0;
        dir = 1;
        playing = true;
        StartClock();
    }
    void Complete() {
        if (!Controllable() || completed) return;
        Scope scope(this);
        double end = FullDuration();
        if (std::isinf(end)) {
            const double d = LoopDuration();
            end = d > 0 ? (std::floor(elapsed / d) + 1) * d : 0;
        }
        dir = 1;
        GotoElapsed(end, true);
        if (killed) return;
        ReachedEnd();
    }
    void Kill(bool complete) {
        if (!Controllable()) return;
        Scope scope(this);
        if (complete && !completed) {
            Complete();
            if (killed) return;
        }
        Release(completed);
    }

    bool Matches(engine::ObjectId id) const {
        if (target == id) return true;
        for (const Item& it : items)
            if (it.child && it.child->Alive(it.childGeneration) && it.child->Matches(id)) return true;
        return false;
    }

    // --- sequences ---------------------------------------------------------------------------
    bool Adopt(TweenCore* child, uint32_t childGen) {
        if (kind != Kind::Sequence || killed) return false;
        if (!child || !child->Alive(childGen) || child->parent || child == this) {
            engine::Log::Warning("Tween: only a free, live tween can join a sequence");
            return false;
        }
        child->StopClock();
        child->playing = false;
        child->parent = this;
        return true;
    }
    void Place(Item item) {
        auto pos = std::upper_bound(items.begin(), items.end(), item.at,
                                    [](double at, const Item& it) { return at < it.at; });
        items.insert(pos, std::move(item));
    }
    void Insert(double at, TweenCore* child, uint32_t childGen, bool moveCursor) {
        if (!Adopt(child, childGen)) return;
        Place(Item{child, childGen, at, {}});
        lastTweenAt = at;
        if (moveCursor) cursor = std::max(cursor, at + child->FullDuration());
    }

    // --- end of a use ------------------------------------------------------------------------
    void Release(bool asResult) {
        if (!inUse || killed) return;
        Scope scope(this);
        killed = true;
        playing = false;
        StopClock();
        for (const Item& it : items)
            if (it.child && it.child->inUse && it.child->generation == it.childGeneration) {
                it.child->parent = nullptr;
                it.child->Release(it.child->completed);
            }
        ResolveTask(asResult);
        pendingFree = true;  // the scope frees it once nothing of it is on the stack
    }

    void Free() {
        pendingFree = false;
        inUse = false;
        killed = true;
        if (++generation == 0) generation = 1;
        clip.Clear();
        onComplete.clear();
        onUpdate = nullptr;
        items.clear();
        tcs.reset();
        result.reset();
        target = {};
        parent = nullptr;
        clock = {};
        duration = 0;
        loops = 1;
        loopType = LoopType::Restart;
        autoKill = true;
        unscaled = false;
        elapsed = 0;
        dir = 1;
        playing = false;
        completed = false;
        startedUp = false;
        cursor = 0;
        lastTweenAt = 0;
        appliedLocal = -1;
        curLoop = 0;
        Reg().free.push_back(this);
    }

    uint32_t generation = 1;
    bool inUse = false;
    bool killed = false;
    Kind kind = Kind::Tweener;
    MiniAnimation::InlineBox<ClipBase, 192> clip;
    float duration = 0;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    Ease ease = Ease::OutQuad;
    bool autoKill = true;
    bool unscaled = false;
    double elapsed = 0;  // position on the timeline over all loops
    int dir = 1;         // +1 forwards, -1 backwards
    bool playing = false;
    bool completed = false;
    bool startedUp = false;  // start values read
    std::vector<std::function<void()>> onComplete;
    std::function<void()> onUpdate;
    engine::ObjectId target;
    MiniAnim clock;
    uint32_t clockSerial = 0;
    double lastClock = 0;
    TweenCore* parent = nullptr;  // the sequence this tween is nested in
    // Sequences
    std::vector<Item> items;  // by position, stable
    double cursor = 0;        // where the next Append goes
    double lastTweenAt = 0;   // where a Join goes
    double appliedLocal = -1;
    int curLoop = 0;
    // Completion
    std::optional<engine::CompletionSource<bool>> tcs;
    std::optional<bool> result;
    int depth = 0;
    bool pendingFree = false;
};

// --- Tween ------------------------------------------------------------------------------------

TweenCore* Tween::Core() const { return core_ && core_->Alive(generation_) ? core_ : nullptr; }

bool Tween::IsPlaying() const {
    auto* c = Core();
    return c && (c->playing || (c->parent && c->parent->playing));
}
bool Tween::IsComplete() const {
    auto* c = Core();
    return c && c->completed;
}
float Tween::Duration(bool includeLoops) const {
    auto* c = Core();
    if (!c) return 0;
    double d = c->LoopDuration();
    if (includeLoops && c->EffectiveLoops() > 0) d *= c->EffectiveLoops();
    return static_cast<float>(d);
}
float Tween::Elapsed() const {
    auto* c = Core();
    return c ? static_cast<float>(c->elapsed) : 0;
}

Tween Tween::SetEase(Ease ease) const {
    if (auto* c = Core()) c->ease = ease;
    return *this;
}
Tween Tween::SetLoops(int loops, LoopType loopType) const {
    if (auto* c = Core()) {
        c->loops = loops == 0 ? 1 : loops;
        c->loopType = loopType;
    }
    return *this;
}
Tween Tween::SetAutoKill(bool autoKill) const {
    if (auto* c = Core()) c->autoKill = autoKill;
    return *this;
}
Tween Tween::SetUpdate(bool ignoreTimeScale) const {
    if (auto* c = Core()) {
        c->unscaled = ignoreTimeScale;
        c->clock.SetUnscaledTime(ignoreTimeScale);
    }
    return *this;
}
Tween Tween::SetRelative(bool relative) const {
    if (auto* c = Core())
        if (c->clip) c->clip->relative = relative;
    return *this;
}
Tween Tween::From(bool relative) const {
    auto* c = Core();
    if (!c || !c->clip || c->startedUp) return *this;
    TweenCore::Scope scope(c);
    c->startedUp = true;
    try {
        c->clip->MakeFrom(relative);
    } catch (...) {
        c->TargetGone();
    }
    return *this;
}
Tween Tween::OnComplete(std::function<void()> action) const {
    if (auto* c = Core()) c->onComplete.push_back(std::move(action));
    return *this;
}
Tween Tween::OnUpdate(std::function<void()> action) const {
    if (auto* c = Core()) c->onUpdate = std::move(action);
    return *this;
}

Tween Tween::Play() const {
    if (auto* c = Core()) c->Play();
    return *this;
}
Tween Tween::Pause() const {
    if (auto* c = Core()) c->Pause();
    return *this;
}
Tween Tween::PlayForward() const {
    if (auto* c = Core()) {
        c->dir = 1;
        c->Play();
    }
    return *this;
}
Tween Tween::PlayBackwards() const {
    if (auto* c = Core()) {
        c->dir = -1;
        c->Play();
    }
    return *this;
}
Tween Tween::Restart() const {
    if (auto* c = Core()) c->Restart();
    return *this;
}
void Tween::Complete() const {
    if (auto* c = Core()) c->Complete();
}
void Tween::Kill(bool complete) const {
    if (auto* c = Core()) c->Kill(complete);
}
engine::Task<bool> Tween::Task() const {
    if (auto* c = Core()) return c->GetTask();
    return engine::Task<bool>::FromResult(false);
}

// --- Sequence ---------------------------------------------------------------------------------

Sequence NewSequence() { return TweenCore::MakeSequence(); }

Sequence Sequence::Append(const Tween& tween) const {
    if (auto* c = Core()) c->Insert(c->LoopDuration(), tween.core_, tween.generation_, true);
    return *this;
}
Sequence Sequence::Join(const Tween& tween) const {
    if (auto* c = Core()) c->Insert(c->lastTweenAt, tween.core_, tween.generation_, true);
    return *this;
}
Sequence Sequence::Insert(float atPosition, const Tween& tween) const {
    if (auto* c = Core()) c->Insert(atPosition, tween.core_, tween.generation_, true);
    return *this;
}
Sequence Sequence::AppendInterval(float interval) const {
    if (auto* c = Core()) c->cursor = c->LoopDuration() + std::max(0.0f, interval);
    return *this;
}
Sequence Sequence::AppendCallback(std::function<void()> callback) const {
    if (auto* c = Core()) c->Place(TweenCore::Item{nullptr, 0, c->LoopDuration(), std::move(callback)});
    return *this;
}
Sequence Sequence::InsertCallback(float atPosition, std::function<void()> callback) const {
    if (auto* c = Core()) {
        c->Place(TweenCore::Item{nullptr, 0, atPosition, std::move(callback)});
        c->cursor = std::max(c->cursor, static_cast<double>(atPosition));
    }
    return *this;
}
Sequence Sequence::SetLoops(int loops, LoopType loopType) const {
    Tween::SetLoops(loops, loopType);
    return *this;
}
Sequence Sequence::SetAutoKill(bool autoKill) const {
    Tween::SetAutoKill(autoKill);
    return *this;
}
Sequence Sequence::SetUpdate(bool ignoreTimeScale) const {
    Tween::SetUpdate(ignoreTimeScale);
    return *this;
}
Sequence Sequence::OnComplete(std::function<void()> action) const {
    Tween::OnComplete(std::move(action));
    return *this;
}
Sequence Sequence::Pause() const {
    Tween::Pause();
    return *this;
}

// --- values -----------------------------------------------------------------------------------

namespace {
// A node's tweens are on its GameObject: the Transform is not an engine object of its own.
template <class T, class Read, class Write>
Tween OnNode(engine::Transform& t, Read read, Write write, T end, float duration,
             void (*adjust)(const T&, T&) = nullptr) {
    engine::Ref<engine::GameObject> ref(&t.gameObject());
    return TweenCore::Make<T>([ref, read]() -> T { return read(Alive(ref).GetTransform()); },
                              [ref, write](T v) { write(Alive(ref).GetTransform(), v); }, end, duration,
                              t.gameObject().Id(), adjust);
}

template <class T, class Obj, class Read, class Write>
Tween OnObject(Obj& object, Read read, Write write, T end, float duration) {
    engine::ObjectId target = object.Id();
    // A UI rectangle is its node's transform: its tweens are on the node, as a node's are.
    if constexpr (std::is_same_v<Obj, engine::RectTransform>) target = object.gameObject().Id();
    engine::Ref<Obj> ref(&object);
    return TweenCore::Make<T>([ref, read]() -> T { return read(Alive(ref)); },
                              [ref, write](T v) { write(Alive(ref), v); }, end, duration, target);
}

template <int Axis, class Read, class Write>
Tween NodeAxis(engine::Transform& t, Read read, Write write, float end, float duration) {
    return OnNode<float>(
        t, [read](engine::Transform& n) { return read(n)[Axis]; },
        [read, write](engine::Transform& n, float v) {
            Vector3 p = read(n);
            p[Axis] = v;
            write(n, p);
        },
        end, duration);
}

template <int Axis>
Tween AnchorAxis(engine::RectTransform& rect, float end, float duration) {
    return OnObject<float>(
        rect, [](engine::RectTransform& r) { return r.AnchoredPosition()[Axis]; },
        [](engine::RectTransform& r, float v) {
            Vector2 p = r.AnchoredPosition();
            p[Axis] = v;
            r.SetAnchoredPosition(p);
        },
        end, duration);
}

template <class G>
Tween GraphicColor(G& graphic, Color end, float duration) {
    return OnObject<Color>(
        graphic, [](G& g) { return g.GetColor(); }, [](G& g, Color c) { g.SetColor(c); }, end, duration);
}

// Alpha only: colour changes made meanwhile by other code survive.
template <class G>
Tween GraphicFade(G& graphic, float end, float duration) {
    return OnObject<float>(
        graphic, [](G& g) { return g.GetColor().a; },
        [](G& g, float a) {
            Color c = g.GetColor();
            c.a = a;
            g.SetColor(c);
        },
        end, duration);
}

constexpr auto kLocalPos = [](engine::Transform& n) { return n.LocalPosition(); };
constexpr auto kSetLocalPos = [](engine::Transform& n, Vector3 v) { n.SetLocalPosition(v); };
constexpr auto kPos = [](engine::Transform& n) { return n.Position(); };
constexpr auto kSetPos = [](engine::Transform& n, Vector3 v) { n.SetPosition(v); };
constexpr auto kScale = [](engine::Transform& n) { return n.LocalScale(); };
constexpr auto kSetScale = [](engine::Transform& n, Vector3 v) { n.SetLocalScale(v); };
}  // namespace

Tween detail::ToValue(std::function<float()> getter, std::function<void(float)> setter, float endValue, float duration) {
    return TweenCore::Make<float>(std::move(getter), std::move(setter), endValue, duration, {});
}
Tween detail::ToValue(std::function<double()> getter, std::function<void(double)> setter, double endValue, float duration) {
    return TweenCore::Make<double>(std::move(getter), std::move(setter), endValue, duration, {});
}
Tween detail::ToValue(std::function<Vector2()> getter, std::function<void(Vector2)> setter, Vector2 endValue, float duration) {
    return TweenCore::Make<Vector2>(std::move(getter), std::move(setter), endValue, duration, {});
}
Tween detail::ToValue(std::function<Vector3()> getter, std::function<void(Vector3)> setter, Vector3 endValue, float duration) {
    return TweenCore::Make<Vector3>(std::move(getter), std::move(setter), endValue, duration, {});
}
Tween detail::ToValue(std::function<Color()> getter, std::function<void(Color)> setter, Color endValue, float duration) {
    return TweenCore::Make<Color>(std::move(getter), std::move(setter), endValue, duration, {});
}

Tween DOMove(engine::Transform& t, Vector3 endValue, float duration) {
    return OnNode<Vector3>(t, kPos, kSetPos, endValue, duration);
}
Tween DOMoveX(engine::Transform& t, float endValue, float duration) {
    return NodeAxis<0>(t, kPos, kSetPos, endValue, duration);
}
Tween DOMoveY(engine::Transform& t, float endValue, float duration) {
    return NodeAxis<1>(t, kPos, kSetPos, endValue, duration);
}
Tween DOMoveZ(engine::Transform& t, float endValue, float duration) {
    return NodeAxis<2>(t, kPos, kSetPos, endValue, duration);
}
Tween DOLocalMove(engine::Transform& t, Vector3 endValue, float duration) {
    return OnNode<Vector3>(t, kLocalPos, kSetLocalPos, endValue, duration);
}
Tween DOLocalMoveX(engine::Transform& t, float endValue, float duration) {
    return NodeAxis<0>(t, kLocalPos, kSetLocalPos, endValue, duration);
}
Tween DOLocalMoveY(engine::Transform& t, float endValue, float duration) {
    return NodeAxis<1>(t, kLocalPos, kSetLocalPos, endValue, duration);
}
Tween DOLocalMoveZ(engine::Transform& t, float endValue, float duration) {
    return NodeAxis<2>(t, kLocalPos, kSetLocalPos, endValue, duration);
}
Tween DOScale(engine::Transform& t, Vector3 endValue, float duration) {
    return OnNode<Vector3>(t, kScale, kSetScale, endValue, duration);
}
Tween DOScale(engine::Transform& t, float endValue, float duration) {
    return OnNode<Vector3>(t, kScale, kSetScale, Vector3{endValue, endValue, endValue}, duration);
}
Tween DOScaleX(engine::Transform& t, float endValue, float duration) {
    return NodeAxis<0>(t, kScale, kSetScale, endValue, duration);
}
Tween DOScaleY(engine::Transform& t, float endValue, float duration) {
    return NodeAxis<1>(t, kScale, kSetScale, endValue, duration);
}
Tween DOScaleZ(engine::Transform& t, float endValue, float duration) {
    return NodeAxis<2>(t, kScale, kSetScale, endValue, duration);
}
Tween DORotate(engine::Transform& t, Vector3 endValue, float duration) {
    return OnNode<Vector3>(
        t, [](engine::Transform& n) { return n.EulerAngles(); },
        [](engine::Transform& n, Vector3 e) { n.SetEulerAngles(e); }, endValue, duration, &ShortestAngles);
}
Tween DOLocalRotate(engine::Transform& t, Vector3 endValue, float duration) {
    return OnNode<Vector3>(
        t, [](engine::Transform& n) { return n.LocalEulerAngles(); },
        [](engine::Transform& n, Vector3 e) { n.SetLocalEulerAngles(e); }, endValue, duration, &ShortestAngles);
}

Tween DOAnchorPos(engine::RectTransform& rect, Vector2 endValue, float duration) {
    return OnObject<Vector2>(
        rect, [](engine::RectTransform& r) { return r.AnchoredPosition(); },
        [](engine::RectTransform& r, Vector2 v) { r.SetAnchoredPosition(v); }, endValue, duration);
}
Tween DOAnchorPosX(engine::RectTransform& rect, float endValue, float duration) {
    return AnchorAxis<0>(rect, endValue, duration);
}
Tween DOAnchorPosY(engine::RectTransform& rect, float endValue, float duration) {
    return AnchorAxis<1>(rect, endValue, duration);
}
Tween DOSizeDelta(engine::RectTransform& rect, Vector2 endValue, float duration) {
    return OnObject<Vector2>(
        rect, [](engine::RectTransform& r) { return r.SizeDelta(); },
        [](engine::RectTransform& r, Vector2 v) { r.SetSizeDelta(v); }, endValue, duration);
}
Tween DOColor(engine::Image& image, Color endValue, float duration) { return GraphicColor(image, endValue, duration); }
Tween DOColor(engine::Text& text, Color endValue, float duration) { return GraphicColor(text, endValue, duration); }
Tween DOFade(engine::Image& image, float endAlpha, float duration) { return GraphicFade(image, endAlpha, duration); }
Tween DOFade(engine::Text& text, float endAlpha, float duration) { return GraphicFade(text, endAlpha, duration); }
Tween DOFade(engine::CanvasGroup& group, float endAlpha, float duration) {
    return OnObject<float>(
        group, [](engine::CanvasGroup& g) { return g.Alpha(); },
        [](engine::CanvasGroup& g, float a) { g.SetAlpha(a); }, endAlpha, duration);
}
Tween DOFillAmount(engine::Image& image, float endValue, float duration) {
    return OnObject<float>(
        image, [](engine::Image& i) { return i.FillAmount(); }, [](engine::Image& i, float v) { i.SetFillAmount(v); },
        endValue, duration);
}
Tween DOVerticalNormalizedPos(engine::ScrollRect& scroll, float endValue, float duration) {
    return OnObject<float>(
        scroll, [](engine::ScrollRect& s) { return s.VerticalNormalizedPosition(); },
        [](engine::ScrollRect& s, float v) { s.SetVerticalNormalizedPosition(v); }, endValue, duration);
}

// --- kill by target ---------------------------------------------------------------------------

int Kill(engine::ObjectId target, bool complete) {
    if (!target) return 0;
    int killed = 0;
    auto& all = TweenCore::Reg().all;
    for (size_t i = 0; i < all.size(); ++i) {
        TweenCore* c = all[i].get();
        if (!c->inUse || c->killed || c->parent || !c->Matches(target)) continue;
        c->Kill(complete);
        ++killed;
    }
    return killed;
}

int DOKill(engine::Transform& transform, bool complete) { return Kill(transform.gameObject().Id(), complete); }
int DOKill(engine::RectTransform& rect, bool complete) { return Kill(rect.gameObject().Id(), complete); }
int DOKill(const engine::Object& target, bool complete) { return Kill(target.Id(), complete); }

int ActiveCount() {
    int n = 0;
    for (auto& c : TweenCore::Reg().all)
        if (c->inUse && !c->killed) ++n;
    return n;
}

}  // namespace Tweening
