// Engine frame costs: a frame over many active behaviours, and many pending delays resumed,
// each beside a floor measured in the same process.
#include <benchmark/benchmark.h>

#include <chrono>
#include <coroutine>
#include <vector>

#include "engine/Engine.h"
#include "engine/base/Log.h"

using namespace engine;

namespace {

class Ticker : public Behaviour {
public:
    void Update() override { ++count; }
    void FixedUpdate() override { ++fixed; }
    int count = 0;
    int fixed = 0;
};

EngineConfig BenchConfig() {
    EngineConfig c;
    c.clock = ClockMode::Simulated;
    c.frameDelta = 0.02;  // one fixed step per frame
    c.persistentSettings = false;
    return c;
}

void BM_FrameOverBehaviours(benchmark::State& state) {
    Log::SetConsoleEnabled(false);
    const int n = static_cast<int>(state.range(0));
    Engine e(BenchConfig());
    for (int i = 0; i < n; ++i) GameObject::Create("b")->AddComponent<Ticker>();
    e.Step();  // starts
    for (auto _ : state) e.Step();
    state.counters["ns_per_behaviour_frame"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * n,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    Log::SetConsoleEnabled(true);
}
BENCHMARK(BM_FrameOverBehaviours)->Arg(10000)->Unit(benchmark::kMicrosecond);

// --- beside floors ---------------------------------------------------------------------------
// Ours and the floor run in the same process, in alternating batches of frames, so the ratio
// holds however loaded the machine is.
using Clock = std::chrono::steady_clock;

double Ns(Clock::duration d) { return std::chrono::duration<double, std::nano>(d).count(); }

// The floor: objects in one array, walked through pointers with the same three virtual calls.
class PlainObject {
public:
    virtual ~PlainObject() = default;
    virtual void FixedUpdate() = 0;
    virtual void Update() = 0;
    virtual void LateUpdate() = 0;
};

// All three frame callbacks, on a behaviour (the engine makes the same three calls as the
// floor) or on a floor object.
template <class Base>
class ThreeCallbacks final : public Base {
public:
    void FixedUpdate() override { ++fixed; }
    void Update() override { ++count; }
    void LateUpdate() override { ++late; }
    int count = 0;
    int fixed = 0;
    int late = 0;
};
using FullTicker = ThreeCallbacks<Behaviour>;
using PlainTicker = ThreeCallbacks<PlainObject>;

// The calls must stay virtual: with every class of this file in view, g++ would otherwise see
// that PlainObject has one implementation and turn the three calls into inline increments.
#if defined(__GNUC__) && !defined(__clang__)
__attribute__((noinline, optimize("no-devirtualize", "no-devirtualize-speculatively")))
#else
__attribute__((noinline))
#endif
void PlainFrame(const std::vector<PlainObject*>& objects) {
    for (PlainObject* o : objects) o->FixedUpdate();
    for (PlainObject* o : objects) o->Update();
    for (PlainObject* o : objects) o->LateUpdate();
}

template <class B>
void BehavioursVsFloor(benchmark::State& state) {
    Log::SetConsoleEnabled(false);
    const int n = static_cast<int>(state.range(0));
    constexpr int kBatch = 8;
    Engine e(BenchConfig());
    // Made as a game makes them: each behaviour on an object of its own.
    for (int i = 0; i < n; ++i) GameObject::Create("b")->AddComponent<B>();
    e.Step();  // starts
    std::vector<PlainTicker> plain(n);
    std::vector<PlainObject*> objects;
    for (auto& p : plain) objects.push_back(&p);
    benchmark::DoNotOptimize(objects.data());

    Clock::duration ours{}, floor{};
    long frames = 0;
    for (auto _ : state) {
        auto t0 = Clock::now();
        for (int f = 0; f < kBatch; ++f) e.Step();
        auto t1 = Clock::now();
        for (int f = 0; f < kBatch; ++f) PlainFrame(objects);
        auto t2 = Clock::now();
        ours += t1 - t0;
        floor += t2 - t1;
        frames += kBatch;
    }
    const double per = static_cast<double>(frames) * n;
    state.counters["ns_per_behaviour_frame"] = Ns(ours) / per;
    state.counters["floor_ns"] = Ns(floor) / per;
    state.counters["ratio_to_floor"] = Ns(ours) / Ns(floor);
    Log::SetConsoleEnabled(true);
}

void BM_BehavioursVsFloor(benchmark::State& state) { BehavioursVsFloor<FullTicker>(state); }
BENCHMARK(BM_BehavioursVsFloor)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

// The same floor for behaviours that override two of the three callbacks.
void BM_TwoCallbackBehavioursVsFloor(benchmark::State& state) { BehavioursVsFloor<Ticker>(state); }
BENCHMARK(BM_TwoCallbackBehavioursVsFloor)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

void BM_ResumeDelays(benchmark::State& state) {
    Log::SetConsoleEnabled(false);
    const int n = static_cast<int>(state.range(0));
    Engine e(BenchConfig());
    int resumed = 0;
    for (auto _ : state) {
        state.PauseTiming();
        for (int i = 0; i < n; ++i)
            [](int& r) -> Task<> {
                co_await Delay(10);
                ++r;
            }(resumed)
                         .Forget();
        state.ResumeTiming();
        e.Step();  // every delay is due in this frame's task phase
    }
    if (resumed != n * static_cast<int>(state.iterations())) state.SkipWithError("not every delay resumed");
    state.counters["ns_per_resumed_task"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * n,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    Log::SetConsoleEnabled(true);
}
BENCHMARK(BM_ResumeDelays)->Arg(10000)->Unit(benchmark::kMicrosecond);

// The floor of a resumed delay: the same coroutines, suspended on an awaiter that only keeps
// their handles in a vector, resumed from it.
struct BareSuspend {
    std::vector<std::coroutine_handle<>>* handles;
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> h) const { handles->push_back(h); }
    void await_resume() const noexcept {}
};

Task<> WaitDelay(int& resumed) {
    co_await Delay(10);
    ++resumed;
}
Task<> WaitBare(int& resumed, std::vector<std::coroutine_handle<>>* handles) {
    co_await BareSuspend{handles};
    ++resumed;
}

__attribute__((noinline)) void ResumeBare(std::vector<std::coroutine_handle<>>& handles) {
    for (auto h : handles) h.resume();
    handles.clear();
}

void BM_ResumeDelaysVsBare(benchmark::State& state) {
    Log::SetConsoleEnabled(false);
    const int n = static_cast<int>(state.range(0));
    Engine e(BenchConfig());
    int resumed = 0;
    int resumedBare = 0;
    std::vector<std::coroutine_handle<>> handles;
    handles.reserve(n);
    Clock::duration ours{}, bare{};
    for (auto _ : state) {
        for (int i = 0; i < n; ++i) WaitDelay(resumed).Forget();
        auto t0 = Clock::now();
        e.Step();  // every delay is due in this frame's task phase
        auto t1 = Clock::now();
        for (int i = 0; i < n; ++i) WaitBare(resumedBare, &handles).Forget();
        auto t2 = Clock::now();
        ResumeBare(handles);
        auto t3 = Clock::now();
        ours += t1 - t0;
        bare += t3 - t2;
    }
    const long expected = static_cast<long>(n) * static_cast<long>(state.iterations());
    if (resumed != expected || resumedBare != expected) state.SkipWithError("not every task resumed");
    const double per = static_cast<double>(expected);
    state.counters["ns_per_resumed_task"] = Ns(ours) / per;
    state.counters["bare_ns"] = Ns(bare) / per;
    state.counters["ratio_to_bare"] = Ns(ours) / Ns(bare);
    Log::SetConsoleEnabled(true);
}
BENCHMARK(BM_ResumeDelaysVsBare)->Arg(10000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
