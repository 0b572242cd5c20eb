// The vibration patterns: their pulses and waits, the player's switch, the build's haptics and
// a paused game, as the device records them.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "data/UserData.h"
#include "engine/Engine.h"
#include "engine/core/Time.h"
#include "engine/device/Device.h"
#include "flow/RegisterGame.h"
#include "platform/Vibration.h"
#include "tests/common/EngineFixture.h"

namespace {

// Short frames, so the waits of the patterns land within a millisecond.
class VibrationTest : public test::EngineTest {
protected:
    // Builds the engine itself rather than through the base class, because the frame length has to
    // be in the configuration before the engine exists. The iOS profile is the starting point, as
    // the pulses play there and not on Android.
    void SetUp() override {
        engine::Log::SetConsoleEnabled(false);
        dataDir_ = test::NewTempDir();
        engine::EngineConfig c = test::TestConfig(0.001);
        c.dataDir = dataDir_;
        engine_ = std::make_unique<engine::Engine>(c);
        RegisterGame(E());
        E().GetDevice().SetProfile(engine::BuildProfile::IOS);
    }
    ::Vibration& V() { return *::Vibration::Instance(); }
    const std::vector<engine::Vibration>& Records() { return E().GetDevice().Vibrations(); }
    // The device also records vibrations that it did not play, so the played flag has to be
    // checked along with the kind.
    int Played(engine::VibrationKind kind) {
        int n = 0;
        for (auto& r : Records()) n += r.kind == kind && r.played;
        return n;
    }
};

TEST_F(VibrationTest, IdleShakePulsesOnItsBeatAndAPauseHoldsIt) {
    E().RunFrames(10);
    // Real time goes on while the game is paused, which is why the pause shows up as 3 extra
    // seconds in the expected times.
    const double start = engine::Time::RealtimeSinceStartup();
    V().IdleShake();
    E().RunFor(0.6);
    // 0.6 s lies between the beats at 0.55 and 0.65, so the pause falls inside a wait and not on a
    // pulse. At time scale 0 that wait must stand still.
    engine::Time::SetTimeScale(0);
    E().RunFor(3);
    EXPECT_EQ(Records().size(), 3u) << "paused after the pulse at 0.55 s: " << E().GetDevice().DescribeVibrations();
    engine::Time::SetTimeScale(1);
    E().RunFor(1);

    // Seconds from the start: one opening pulse, then from 0.5 on four pairs. The pulses of a pair
    // are 0.05 apart, and the pairs start every 0.15.
    const double beat[] = {0, 0.5, 0.55, 0.65, 0.70, 0.80, 0.85, 0.95, 1.00};
    // Fatal, as the loop below reads nine records by index.
    ASSERT_EQ(Records().size(), 9u) << E().GetDevice().DescribeVibrations();
    for (size_t i = 0; i < 9; ++i) {
        const engine::Vibration& r = Records()[i];
        EXPECT_EQ(r.kind, engine::VibrationKind::Pulse);
        // Only the opening pulse is the stronger one.
        EXPECT_EQ(r.level, i == 0 ? 2 : 1) << "pulse " << i;
        // The pause added 3 s after the third pulse.
        const double expected = start + beat[i] + (i >= 3 ? 3 : 0);
        // The margin is two and a half frames of one millisecond.
        EXPECT_NEAR(r.time, expected, 0.0025) << "pulse " << i;
    }
}

TEST_F(VibrationTest, TheSwitchSilencesTheGatedPatternsButNotTheWaitOrTheTension) {
    using Pattern = std::function<void(::Vibration&)>;
    const std::vector<std::pair<std::string, Pattern>> gated = {
        {"Struggle", [](::Vibration& v) { v.Struggle(); }}, {"Bite", [](::Vibration& v) { v.Bite(); }},
        {"Success", [](::Vibration& v) { v.Success(); }},   {"Cancel", [](::Vibration& v) { v.Cancel(); }},
        {"Striking", [](::Vibration& v) { v.Striking(); }}, {"JerkScuShake", [](::Vibration& v) { v.JerkScuShake(); }},
        {"Fail", [](::Vibration& v) { v.Fail(); }},
    };
    // The flag reads the other way round from its name: true silences the gated patterns, and
    // false lets them play.
    UserData::Instance().Shake = true;
    for (auto& [name, pattern] : gated) {
        pattern(V());
        E().RunFor(1);
        EXPECT_EQ(E().GetDevice().VibrationCount(), 0) << name << " is gated";
    }
    V().IdleShake();
    V().TensionFailShake(0.1f, true);
    E().RunFor(2);
    // With the flag still true, IdleShake gives its 9 pulses and TensionFailShake its 2.
    EXPECT_EQ(Played(engine::VibrationKind::Pulse), 9 + 2) << E().GetDevice().DescribeVibrations();

    UserData::Instance().Shake = false;
    E().GetDevice().ClearVibrations();
    // All seven patterns start in the same frame and overlap, so only the totals per kind are
    // checked, not the times.
    for (auto& [name, pattern] : gated) pattern(V());
    E().RunFor(1);
    EXPECT_EQ(Played(engine::VibrationKind::Pulse), 5) << E().GetDevice().DescribeVibrations();
    EXPECT_EQ(Played(engine::VibrationKind::Buzz), 3) << "one drag buzz and the two of the failure";
}

TEST_F(VibrationTest, OnAndroidOnlyTheBuzzesPlay) {
    E().GetDevice().SetProfile(engine::BuildProfile::Android);
    V().Struggle();
    V().Success();
    V().IdleShake();
    V().TensionFailShake(0.1f, false);
    V().JerkScuShake();
    V().Fail();
    E().RunFor(2);
    EXPECT_EQ(Played(engine::VibrationKind::Pulse), 0) << E().GetDevice().DescribeVibrations();
    EXPECT_EQ(Played(engine::VibrationKind::Buzz), 3);
    std::vector<double> buzzes;
    // Taken in the order of recording: the buzz of JerkScuShake comes first and the two of Fail
    // after it, so the gap is measured between entries 1 and 2.
    for (auto& r : Records())
        if (r.kind == engine::VibrationKind::Buzz) buzzes.push_back(r.time);
    ASSERT_EQ(buzzes.size(), 3u);
    EXPECT_NEAR(buzzes[2] - buzzes[1], 0.8, 0.0025) << "the failure's two buzzes are 0.8 s apart";
}

TEST_F(VibrationTest, CancelShakeStopsTheSecondTensionPulse) {
    // The second pulse of a pattern is due 0.1 s after its first. The calls come at 0 and 0.05 s
    // and the cancel at about 0.07 s, before either second pulse is due.
    V().TensionFailShake(0.1f, false);
    E().RunFor(0.05);
    V().TensionFailShake(0.1f, false);
    E().RunFor(0.02);
    V().CancelShake();
    E().RunFor(1);
    EXPECT_EQ(Played(engine::VibrationKind::Pulse), 2) << "each gave its first pulse only";

    V().TensionFailShake(0.1f, false);
    E().RunFor(0.5);
    EXPECT_EQ(Played(engine::VibrationKind::Pulse), 4) << "left alone it gives both";
    // Records 0 and 1 are the first pulses of the two stopped patterns, so this pair is 2 and 3.
    EXPECT_NEAR(Records()[3].time - Records()[2].time, 0.1, 0.0025);
}

}  // namespace
