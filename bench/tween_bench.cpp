// Tween engine costs per frame: many concurrent float animations, many sequences, pooled
// restarts, and the tweening-library layer. Every tween and callback is owned by a scene
// object, as a screen's are. Each reports nanoseconds per tween step and heap
// allocations per frame (counted by the replaced global operator new below); once the pool is
// warm a frame must not allocate.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <new>
#include <vector>

#include "engine/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/base/Log.h"
#include "ui/anim/MiniAnimate.h"
#include "ui/anim/MiniSequence.h"
#include "ui/anim/Tweening.h"

namespace {
unsigned long long g_allocations = 0;

void* Allocate(std::size_t size) {
    ++g_allocations;
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void* AllocateAligned(std::size_t size, std::align_val_t align) {
    ++g_allocations;
    const std::size_t a = static_cast<std::size_t>(align);
    const std::size_t rounded = (size + a - 1) / a * a;
    if (void* p = std::aligned_alloc(a, rounded ? rounded : a)) return p;
    throw std::bad_alloc();
}
}  // namespace

void* operator new(std::size_t size) { return Allocate(size); }
void* operator new[](std::size_t size) { return Allocate(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    ++g_allocations;
    return std::malloc(size ? size : 1);
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    ++g_allocations;
    return std::malloc(size ? size : 1);
}
void* operator new(std::size_t size, std::align_val_t align) { return AllocateAligned(size, align); }
void* operator new[](std::size_t size, std::align_val_t align) { return AllocateAligned(size, align); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }

namespace {

using namespace MiniAnimation;

engine::EngineConfig BenchConfig() {
    engine::EngineConfig c;
    c.clock = engine::ClockMode::Simulated;
    c.frameDelta = 1.0 / 60;
    c.persistentSettings = false;
    return c;
}

// Allocations of one engine frame with nothing to animate (the engine's own, not ours).
double EngineFloor(engine::Engine& e) {
    e.RunFrames(10);
    const unsigned long long before = g_allocations;
    e.RunFrames(100);
    return static_cast<double>(g_allocations - before) / 100;
}

// Steps frames, timing them; reports the time per tween step, the allocations of a frame and
// those beyond the engine's own floor (the tween engine's share, which must be 0).
template <class Frame>
void MeasureFrames(benchmark::State& state, int stepsPerFrame, double floorPerFrame, Frame frame) {
    unsigned long long allocations = 0;
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        const unsigned long long before = g_allocations;
        frame();
        allocations += g_allocations - before;
    }
    const auto elapsed = std::chrono::steady_clock::now() - start;
    const double frames = static_cast<double>(state.iterations());
    const double ns = std::chrono::duration<double, std::nano>(elapsed).count();
    state.counters["ns_per_tween_step"] = ns / (frames * stepsPerFrame);
    state.counters["allocs_per_frame"] = static_cast<double>(allocations) / frames;
    state.counters["tween_allocs_per_frame"] = static_cast<double>(allocations) / frames - floorPerFrame;
}

// The engine's own frame with nothing to animate: the floor under the numbers below.
void BM_EmptyFrame(benchmark::State& state) {
    engine::Log::SetConsoleEnabled(false);
    engine::Engine e(BenchConfig());
    const double floor = EngineFloor(e);
    MeasureFrames(state, 1, floor, [&] { e.Step(); });
}
BENCHMARK(BM_EmptyFrame);

void BM_ConcurrentFloatTweens(benchmark::State& state) {
    engine::Log::SetConsoleEnabled(false);
    const int n = static_cast<int>(state.range(0));
    engine::Engine e(BenchConfig());
    const double floor = EngineFloor(e);
    std::vector<float> values(n);
    engine::GameObject& owner = *engine::GameObject::Create("screen");
    for (int i = 0; i < n; ++i) {
        float* v = &values[i];
        MiniAnimate::MiniTo(owner, [v] { return *v; }, [v](float x) { *v = x; }, 1.0f, 0.5f + (i % 7) * 0.1f,
                            static_cast<MiniCurve>(i % 32))
            .SetLoops(-1, LoopType::Yoyo);
    }
    e.RunFrames(120);  // every animation past its first turn
    MeasureFrames(state, n, floor, [&] { e.Step(); });
    benchmark::DoNotOptimize(values.data());
}
BENCHMARK(BM_ConcurrentFloatTweens)->Arg(10000)->Unit(benchmark::kMicrosecond);

// Short animations that start their successor from the pool when they finish.
struct Relay {
    float value = 0;
    engine::GameObject* owner = nullptr;
    engine::Connection next;
    void Start() {
        Relay* self = this;
        next = MiniAnimate::MiniTo(*owner, [self] { return self->value; }, [self](float x) { self->value = x; },
                                   self->value > 0.5f ? 0.0f : 1.0f, 0.05f)
                   .RegisterCompleted(*owner, [self] { self->Start(); });
    }
};

// --- beside a floor ----------------------------------------------------------------------------
// The least a tween step can cost: a plain array of {from, to, elapsed, duration, target}
// stepped with the same in-out quad (in double, as the curves are) and a direct write, looping
// as ours do. Ours and the floor run in the same process, in alternating batches of frames, so
// the ratio holds however loaded the machine is.
struct PlainTween {
    float from;
    float to;
    float elapsed;
    float duration;
    float* target;
};

inline double PlainInOutQuad(double x) { return x < 0.5 ? 2 * x * x : 1 - 0.5 * (2 - 2 * x) * (2 - 2 * x); }

__attribute__((noinline)) void StepPlain(std::vector<PlainTween>& tweens, float dt) {
    for (PlainTween& t : tweens) {
        if (t.elapsed > t.duration) {  // yoyo: back the other way
            t.elapsed = 0;
            std::swap(t.from, t.to);
        }
        const float blend = static_cast<float>(PlainInOutQuad(t.elapsed / t.duration));
        *t.target = (t.to - t.from) * blend + t.from;
        t.elapsed += dt;
    }
}

float DurationOf(int i) { return 0.5f + static_cast<float>(i % 7) * 0.1f; }

// Ours: in-out quad float tweens looping forever, each through a getter and a setter.
void BM_InOutQuadVsFloor(benchmark::State& state) {
    engine::Log::SetConsoleEnabled(false);
    const int n = static_cast<int>(state.range(0));
    constexpr int kBatch = 8;  // frames of one side before the other runs
    engine::Engine e(BenchConfig());
    const double engineFloor = EngineFloor(e);
    std::vector<float> values(n);
    engine::GameObject& owner = *engine::GameObject::Create("screen");
    for (int i = 0; i < n; ++i) {
        float* v = &values[i];
        MiniAnimate::MiniTo(owner, [v] { return *v; }, [v](float x) { *v = x; }, 1.0f, DurationOf(i),
                            MiniCurve::InOutQuad)
            .SetLoops(-1, LoopType::Yoyo);
    }
    std::vector<float> plainValues(n);
    std::vector<PlainTween> plain(n);
    for (int i = 0; i < n; ++i) plain[i] = PlainTween{0, 1, 0, DurationOf(i), &plainValues[i]};
    const float dt = static_cast<float>(BenchConfig().frameDelta);
    e.RunFrames(120);  // every animation past its first turn
    for (int i = 0; i < 120; ++i) StepPlain(plain, dt);

    using Clock = std::chrono::steady_clock;
    Clock::duration ours{}, floor{};
    unsigned long long allocations = 0;
    long frames = 0;
    for (auto _ : state) {
        const unsigned long long before = g_allocations;
        auto t0 = Clock::now();
        for (int f = 0; f < kBatch; ++f) e.Step();
        auto t1 = Clock::now();
        allocations += g_allocations - before;
        for (int f = 0; f < kBatch; ++f) StepPlain(plain, dt);
        auto t2 = Clock::now();
        ours += t1 - t0;
        floor += t2 - t1;
        frames += kBatch;
    }
    benchmark::DoNotOptimize(values.data());
    benchmark::DoNotOptimize(plainValues.data());
    const double steps = static_cast<double>(frames) * n;
    const double oursNs = std::chrono::duration<double, std::nano>(ours).count() / steps;
    const double floorNs = std::chrono::duration<double, std::nano>(floor).count() / steps;
    state.counters["ns_per_tween_step"] = oursNs;
    state.counters["floor_ns_per_step"] = floorNs;
    state.counters["ratio_to_floor"] = oursNs / floorNs;
    state.counters["tween_allocs_per_frame"] = static_cast<double>(allocations) / static_cast<double>(frames) - engineFloor;
}
BENCHMARK(BM_InOutQuadVsFloor)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

void BM_PooledRestarts(benchmark::State& state) {
    engine::Log::SetConsoleEnabled(false);
    const int n = static_cast<int>(state.range(0));
    engine::Engine e(BenchConfig());
    const double floor = EngineFloor(e);
    std::vector<Relay> relays(n);
    engine::GameObject* owner = engine::GameObject::Create("screen");
    for (auto& r : relays) {
        r.owner = owner;
        r.Start();
    }
    e.RunFrames(60);  // pool warm: a finished animation is handed straight to its successor
    MeasureFrames(state, n, floor, [&] { e.Step(); });
}
BENCHMARK(BM_PooledRestarts)->Arg(10000)->Unit(benchmark::kMicrosecond);

void BM_Sequences(benchmark::State& state) {
    engine::Log::SetConsoleEnabled(false);
    const int n = static_cast<int>(state.range(0));
    engine::Engine e(BenchConfig());
    const double floor = EngineFloor(e);
    std::vector<float> values(n * 3);
    std::vector<std::shared_ptr<MiniSequence>> sequences;
    engine::GameObject& owner = *engine::GameObject::Create("screen");
    auto to = [&](int slot, float target, float duration) {
        float* v = &values[slot];
        return MiniAnimate::MiniTo(owner, [v] { return *v; }, [v](float x) { *v = x; }, target, duration);
    };
    // Each: a step of two joined animations, a wait, and a third animation; long enough that
    // the measured frames step the running steps of every sequence.
    for (int i = 0; i < n; ++i) {
        auto seq = MiniAnimate::Sequence(owner);
        seq->Append(to(3 * i, 1, 1000)).Join(to(3 * i + 1, 2, 900)).AppendInterval(1).Append(to(3 * i + 2, 3, 1));
        seq->Excute();
        sequences.push_back(seq);
    }
    e.RunFrames(10);
    // Steps per frame: two running animations per sequence, the third waits paused.
    MeasureFrames(state, 3 * n, floor, [&] { e.Step(); });
    for (auto& s : sequences) s->Kill();
    e.Step();
}
BENCHMARK(BM_Sequences)->Arg(1000)->Unit(benchmark::kMicrosecond);

void BM_LibraryTweens(benchmark::State& state) {
    engine::Log::SetConsoleEnabled(false);
    const int n = static_cast<int>(state.range(0));
    engine::Engine e(BenchConfig());
    const double floor = EngineFloor(e);
    std::vector<float> values(n);
    engine::GameObject& owner = *engine::GameObject::Create("screen");
    for (int i = 0; i < n; ++i) {
        float* v = &values[i];
        Tweening::To(owner, [v] { return *v; }, [v](float x) { *v = x; }, 1.0f, 0.5f)
            .SetLoops(-1, Tweening::LoopType::Yoyo);
    }
    e.RunFrames(60);
    MeasureFrames(state, n, floor, [&] { e.Step(); });
    benchmark::DoNotOptimize(values.data());
}
BENCHMARK(BM_LibraryTweens)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
