// An idle frame of the start screen: the game booted as the executable boots it (Android
// profile, the stand-in channel logging in), run until start-up has settled, then frames with
// nothing happening. Reports frames per second and the time of a frame.
//
// Instruction counts come from callgrind:
//   valgrind --tool=callgrind bench/ui_bench --benchmark_min_time=0.01
// then the inclusive cost of IdleFrame divided by its calls is the cost of one idle frame
// (start-up runs outside it).
#include <benchmark/benchmark.h>

#include <filesystem>

#include "engine/Engine.h"
#include "engine/base/Log.h"
#include "engine/device/Device.h"
#include "flow/RegisterGame.h"
#include "platform/AndroidNativeStandIn.h"

using namespace engine;

namespace {

std::filesystem::path TempDir(const char* name) {
    std::filesystem::path dir = std::filesystem::temp_directory_path() / name;
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
}

EngineConfig StartConfig(std::filesystem::path dataDir) {
    EngineConfig c;
    c.clock = ClockMode::Simulated;
    c.assetDir = FISHING_ASSET_DIR;
    c.dataDir = std::move(dataDir);
    c.persistentSettings = false;
    c.seed = 12345;
    c.wallClockStart = DateTime(2026, 12, 30, 4, 0, 0, DateTimeKind::Utc);
    return c;
}

__attribute__((noinline)) void IdleFrame(Engine& e) { e.Step(); }

void BM_StartScreenIdleFrame(benchmark::State& state) {
    Log::SetConsoleEnabled(false);
    const std::filesystem::path dir = TempDir("fishing-bench-start");
    {
        Engine e(StartConfig(dir));
        RegisterGame(e);
        e.GetDevice().SetProfile(BuildProfile::Android);
        AndroidNativeStandIn::Install(e, {});
        if (!e.GetWorld().LoadScene("Start")) {
            state.SkipWithError("the start scene did not load");
            return;
        }
        e.RunFor(10);  // log-in, data, the state machines settled on the start screen
        for (auto _ : state) IdleFrame(e);
        state.counters["frames_per_second"] =
            benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    }
    std::filesystem::remove_all(dir);
    Log::SetConsoleEnabled(true);
}
BENCHMARK(BM_StartScreenIdleFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
