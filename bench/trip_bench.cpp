// A whole autoplayed trip on ground 1: the game runs headless once through the login and the
// lobby to the fishing screen, then each iteration autoplays one trip from the cast to its end
// (the trip's result, or kMaxTripSeconds of play). sim_s_per_wall_s is simulated seconds of
// play per wall second, the figure that says how fast tests and replays can run trips;
// trips_ended is the share of the iterations whose trip ended before the cap.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>

#include "app/Autoplay.h"
#include "app/GameRun.h"
#include "app/Options.h"
#include "data/UserData.h"
#include "engine/Engine.h"
#include "engine/base/Log.h"
#include "engine/core/Time.h"
#include "fishing/FishingFlow.h"
#include "fishing/Game.h"

namespace {

constexpr double kMaxTripSeconds = 120;
constexpr const char* kToGroundOne =
    "wait 10\n"
    "tap View_Login/formAgreement/agreeBtn\n"
    "wait 0.1\n"
    "tap View_Login/btn_Login\n"
    "wait 3\n"
    "tap View_Lobby/btn_Start\n"
    "wait 3\n";

void BM_AutoplayedTripOnGroundOne(benchmark::State& state) {
    engine::Log::SetConsoleEnabled(false);
    char pattern[] = "/tmp/fishing-trip-bench-XXXXXX";
    const char* made = ::mkdtemp(pattern);
    if (!made) {
        state.SkipWithError("no temporary folder");
        return;
    }
    const std::filesystem::path dir = made;
    app::Options o;
    o.dataDir = dir;
    o.profile = "editor";
    o.seed = 7;
    o.seedGiven = true;
    o.clock = app::ParseClock("2026-12-30T08:00:00Z");
    o.script = dir / "to_ground1.txt";
    std::ofstream(o.script) << kToGroundOne;
    std::FILE* quiet = std::fopen("/dev/null", "w");
    {
        app::GameRun run(o, quiet, quiet);
        if (run.Start() != 0 || run.Run() != 0) {
            state.SkipWithError("the game did not reach ground 1");
        } else {
            engine::Engine& e = run.GetEngine();
            double simulated = 0;
            int ended = 0;
            for (auto _ : state) {
                state.PauseTiming();
                UserData::Instance().SetHook(60);  // every iteration can pay its cast
                Game* game = FishingFlow::Current() ? &FishingFlow::Current()->GetGame() : nullptr;
                // The state begins the next trip a tick after a result; one left at its end
                // without a result begins again here.
                for (int i = 0; i < 10 && game && game->GetFightState() != FightState::Idel; ++i) e.Step();
                if (game && game->GetFightState() != FightState::Idel) game->Restart();
                const double start = engine::Time::RealtimeSinceStartup();
                state.ResumeTiming();
                app::Autoplay play(kMaxTripSeconds);
                while (play.Step()) e.Step();
                state.PauseTiming();
                simulated += engine::Time::RealtimeSinceStartup() - start;
                ended += play.EndReason().rfind("the trip ended", 0) == 0 ? 1 : 0;
                state.ResumeTiming();
            }
            state.counters["sim_s_per_wall_s"] = benchmark::Counter(simulated, benchmark::Counter::kIsRate);
            state.counters["trips_ended"] =
                benchmark::Counter(static_cast<double>(ended) / static_cast<double>(state.iterations()));
            state.counters["sim_s_per_trip"] =
                benchmark::Counter(simulated / static_cast<double>(state.iterations()));
        }
    }
    std::fclose(quiet);
    std::filesystem::remove_all(dir);
    engine::Log::SetConsoleEnabled(true);
}
BENCHMARK(BM_AutoplayedTripOnGroundOne)->Iterations(3)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
