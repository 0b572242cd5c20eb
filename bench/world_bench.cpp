// World costs: tearing down many root objects at once, as a scene unload or the end of a run
// does. Read ns_per_root across the sizes: it stays near flat while the teardown is linear.
// At the largest size the objects span more pages than the TLB maps, and page walks add a
// little per root (less with huge pages: GLIBC_TUNABLES=glibc.malloc.hugetlb=1).
#include <benchmark/benchmark.h>

#include <cstring>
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

// Writes over more memory than the caches hold, so the roots are as cold as those of a scene
// built long before its unload, at every size alike.
void EvictCaches() {
    static std::vector<char> junk(64u << 20);
    static char round = 0;
    std::memset(junk.data(), ++round, junk.size());
    benchmark::DoNotOptimize(junk.data());
}

// Destroyed in the order they were made, the order a scene unload queues them in.
void TeardownOfRoots(benchmark::State& state, bool cold) {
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
        if (cold) EvictCaches();
        state.ResumeTiming();
        for (GameObject* g : roots) Destroy(g);
        w.FlushDestroyed();
    }
    if (w.ActiveScene().RootCount() != 0) state.SkipWithError("roots left after the teardown");
    state.counters["ns_per_root"] = benchmark::Counter(static_cast<double>(state.iterations()) * n,
                                                       benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    Log::SetConsoleEnabled(true);
}

void BM_TeardownOfRoots(benchmark::State& state) { TeardownOfRoots(state, true); }
BENCHMARK(BM_TeardownOfRoots)->Arg(2000)->Arg(8000)->Arg(32000)->Iterations(40)->Unit(benchmark::kMillisecond);

// The same right after the roots were made: the smaller sizes still sit in the caches.
void BM_TeardownOfRootsJustMade(benchmark::State& state) { TeardownOfRoots(state, false); }
BENCHMARK(BM_TeardownOfRootsJustMade)->Arg(2000)->Arg(8000)->Arg(32000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
