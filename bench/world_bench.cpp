// World costs: tearing down many root objects at once, as a scene unload or the end of a run
// does. Read ns_per_root across the sizes: it stays flat while the teardown is linear.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/Engine.h"
#include "engine/base/Log.h"

using namespace engine;

namespace {

EngineConfig BenchConfig() {
    EngineConfig c;
    c.clock = ClockMode::Simulated;
    c.persistentSettings = false;
    return c;
}

// Destroyed in the order they were made, the order a scene unload queues them in.
void BM_TeardownOfRoots(benchmark::State& state) {
    Log::SetConsoleEnabled(false);
    const int n = static_cast<int>(state.range(0));
    Engine e(BenchConfig());
    World& w = e.GetWorld();
    std::vector<GameObject*> roots;
    roots.reserve(static_cast<size_t>(n));
    for (auto _ : state) {
        state.PauseTiming();
        roots.clear();
        for (int i = 0; i < n; ++i) roots.push_back(GameObject::Create("root"));
        state.ResumeTiming();
        for (GameObject* g : roots) Destroy(g);
        w.FlushDestroyed();
    }
    if (w.ActiveScene().RootCount() != 0) state.SkipWithError("roots left after the teardown");
    state.counters["ns_per_root"] = benchmark::Counter(static_cast<double>(state.iterations()) * n,
                                                       benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    Log::SetConsoleEnabled(true);
}
BENCHMARK(BM_TeardownOfRoots)->Arg(2000)->Arg(8000)->Arg(32000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
