// Engine frame costs: a frame over many active behaviours, and many pending delays resumed.
#include <benchmark/benchmark.h>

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

}  // namespace

BENCHMARK_MAIN();
