// A run replays from its seed: the same seed and the same scripted input give the same trace
// line for line, cosmetic draws in between change nothing of it, and another seed differs; a
// whole game autoplayed on ground 1 gives the same `trip` trace tick for tick.
#include <gtest/gtest.h>

#include <algorithm>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "app/Driver.h"
#include "app/GameRun.h"
#include "app/Options.h"
#include "engine/Engine.h"
#include "engine/base/Log.h"
#include "engine/core/Inspectors.h"
#include "engine/core/Random.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiRoot.h"
#include "tests/app/GameRunFixture.h"
#include "tests/common/EngineFixture.h"
#include "trip/TripScope.h"

namespace {

// Stands in for a HUD effect: draws from the UI's stream every frame while it lives.
class Sparkles : public engine::Behaviour {
public:
    void Update() override {
        for (int i = 0; i < 5; ++i) sum += engine::Random::UI().Range(0, 1000);
    }
    int sum = 0;
};

struct Run {
    uint64_t seed = 12345;
    bool sparkles = false;  // a cosmetic effect between the two taps
};

// One whole run of its own engine: a trip, a "cast" button whose press draws from the play
// stream, and an inspector printing the trip's draws and the last cast. The trace's lines.
std::vector<std::string> Trace(const Run& run) {
    const std::filesystem::path dir = test::NewTempDir("fishing-replay");
    std::vector<std::string> lines;
    {
        engine::EngineConfig c = test::TestConfig();
        c.dataDir = dir;
        c.seed = run.seed;
        engine::Engine e(c);
        engine::UiRoot& root = engine::UiRoot::Create("UIRoot", {1080, 1920}, 0);
        engine::GameObject* view = engine::GameObject::Create("View_Trip", &root.gameObject().GetTransform());
        engine::RectTransform::Of(*view).FillParent();
        view->AddComponent<engine::Image>();
        engine::GameObject* cast = engine::GameObject::Create("btn_Cast", &view->GetTransform());
        engine::RectTransform::Of(*cast).SetSizeDelta({200, 80});
        cast->AddComponent<engine::Image>();
        auto* button = cast->AddComponent<engine::Button>();

        TripScope trip(1);
        int lastCast = -1;
        trip.Keep(button->OnClick().AddListener(trip, [&lastCast] { lastCast = engine::Random::Play().Range(0, 1000000); }));
        engine::Connection inspector = engine::Inspectors::Current()->Register(trip, "draws", [&trip, &lastCast] {
            return "fish " + std::to_string(trip.Random().Range(0, 1000000)) + " cast " + std::to_string(lastCast);
        });
        if (run.sparkles) {
            engine::GameObject* fx = engine::GameObject::Create("Sparkles");
            fx->AddComponent<Sparkles>();
            engine::Destroy(fx, 0.6f);
        }

        app::Options o;
        o.traceInspector = "draws";
        o.traceFile = dir / "trace.txt";
        o.script = dir / "script.txt";
        std::ofstream(o.script) << "wait 0.2\ntap-at 540 960\nwait 0.5\ntap View_Trip/btn_Cast\nwait 0.3\n";
        std::FILE* out = std::tmpfile();
        std::FILE* err = std::tmpfile();
        {
            app::Driver driver(o, out, err);
            EXPECT_EQ(driver.LoadScript(), 0);
            driver.Attach(e);
            EXPECT_EQ(driver.Run(), 0);
        }
        std::fclose(out);
        std::fclose(err);
        std::ifstream in(o.traceFile);
        for (std::string line; std::getline(in, line);) lines.push_back(line);
    }
    std::filesystem::remove_all(dir);
    return lines;
}

TEST(ReplayTest, SameSeedAndInputGiveTheSameTraceWhateverTheUiDraws) {
    engine::Log::SetConsoleEnabled(false);
    const std::vector<std::string> first = Trace({});
    ASSERT_GT(first.size(), 40u) << "one line per fixed step of a one-second run";
    EXPECT_NE(first.back().find("cast "), std::string::npos);
    EXPECT_EQ(first.back().find("cast -1"), std::string::npos) << "both taps reached the button: " << first.back();

    EXPECT_EQ(Trace({}), first) << "a second run of the seed";
    EXPECT_EQ(Trace({.sparkles = true}), first) << "a cosmetic effect draws only from the UI's stream";
    const std::vector<std::string> other = Trace({.seed = 54321});
    ASSERT_EQ(other.size(), first.size());
    EXPECT_NE(other, first) << "another seed";
    engine::Log::SetConsoleEnabled(true);
}

// The whole game in this process, as the executable runs it, through the login and the lobby
// to ground 1 and then autoplayed: the lines of its `trip` trace, one per fixed step.
std::vector<std::string> AutoplayTrace(uint64_t seed) {
    const std::filesystem::path dir = test::NewTempDir("fishing-autoplay");
    app::Options o = test::GameRunOptions(dir, seed, "autoplay_ground1.txt");
    o.traceInspector = "trip";
    o.traceFile = dir / "trace.txt";
    std::FILE* out = std::tmpfile();
    std::FILE* err = std::tmpfile();
    {
        app::GameRun run(o, out, err);
        EXPECT_EQ(run.Start(), 0);
        EXPECT_EQ(run.Run(), 0) << "the script ran to its end";
    }
    std::fclose(out);
    std::fclose(err);
    std::vector<std::string> lines;
    std::ifstream in(o.traceFile);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    std::filesystem::remove_all(dir);
    return lines;
}

TEST(ReplayTest, AnAutoplayedTripOnGroundOneReplaysTickForTick) {
    engine::Log::SetConsoleEnabled(false);
    const std::vector<std::string> first = AutoplayTrace(7);
    ASSERT_GT(first.size(), 1500u) << "over 25 s of fixed steps";
    size_t cast = 0;
    while (cast < first.size() && first[cast].find(" hook=55 ") == std::string::npos) ++cast;
    ASSERT_LT(cast, first.size()) << "the autoplay cast on ground 1: " << first.back();
    auto reached = [&](const char* phase) {
        return std::any_of(first.begin(), first.end(), [&](const std::string& l) { return l.find(phase) != std::string::npos; });
    };
    EXPECT_TRUE(reached(" phase=Fight ")) << first.back();
    EXPECT_TRUE(reached(" phase=Success ")) << "the trip ends with a landed fish: " << first.back();
    EXPECT_EQ(AutoplayTrace(7), first) << "a second run of the seed";
    EXPECT_NE(AutoplayTrace(8), first) << "another seed plays another trip";
    engine::Log::SetConsoleEnabled(true);
}

}  // namespace
