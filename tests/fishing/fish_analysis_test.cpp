// The hooked fish's behaviour chooser as the trip controller makes and ticks it: when a jump
// may start, the calm phases on the trip's clock, and the developer action "jump".
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Connection.h"
#include "engine/device/Device.h"
#include "framework/DebugAction.h"
#include "framework/RunFlags.h"
#include "tests/fishing/FightFixture.h"
#include "trip/FishAnalysis.h"
#include "trip/InGameInfo.h"

using namespace engine;
using State = FishAnalysisStateType;

namespace {

using namespace fight_test;

// Most tests make the chooser directly and tick it by hand; one installs the real maker and lets
// the controller do both. The start values satisfy each jump condition, so a test switches the
// jump off by breaking a single one.
class FishAnalysisTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        game->Restart();
        // A fish mid-fight that may jump: half its stamina, half the line out, 3.1 s fought.
        Hook();
        fish->hp = 100;
        fish->currHp = 50;
        fish->dist = 50;
        fish->escapeDistance = 100;
        // Just over the limit: exactly 3 s does not allow a jump.
        fish->escapeTime = 3.1f;
        fish->row.跳跃概率 = 100;
    }
    // Reports only land in `reported` and do not change the fish, unlike in a real trip, where the
    // controller passes the chosen state on. The chooser is given the fish by reference, so the
    // fish must outlive its use.
    std::unique_ptr<FishAnalysis> Make() {
        return std::make_unique<FishAnalysis>(*fish, [this](State s) { reported.push_back(s); }, game);
    }
    std::vector<State> reported;
};

TEST_F(FishAnalysisTest, AJumpNeedsEveryConditionAndTheFishsChance) {
    // A case changes one thing from the good start. The limits are exclusive: with 100 stamina
    // neither 20 nor 80 jumps, and neither does distance 20 of 100.
    struct Case {
        const char* name;
        std::function<void(FakeFish&)> change;
        bool jumps;
    };
    const std::vector<Case> cases = {
        {"all hold", [](FakeFish&) {}, true},
        {"flee time exactly 3", [](FakeFish& f) { f.escapeTime = 3.0f; }, false},
        {"stamina exactly 20 %", [](FakeFish& f) { f.currHp = 20; }, false},
        {"stamina exactly 80 %", [](FakeFish& f) { f.currHp = 80; }, false},
        {"distance exactly 20 % of the escape distance", [](FakeFish& f) { f.dist = 20; }, false},
        {"already jumping", [](FakeFish& f) { f.jumping = true; }, false},
        {"not calm", [](FakeFish& f) { f.state = State::FightYellow; }, false},
        {"out of sight", [](FakeFish& f) { f.canJump = false; }, false},
        {"no chance", [](FakeFish& f) { f.row.跳跃概率 = 0; }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Saved here and put back after the check, so cases do not add up. A case that changes
        // another field needs it restored there too.
        const float hp = fish->currHp, dist = fish->dist, escapeTime = fish->escapeTime, chance = fish->row.跳跃概率;
        c.change(*fish);
        fish->jumps = 0;
        // A fresh chooser for each case, since a phase still running in an old one would keep it
        // from choosing again.
        Make()->AnalizeState();
        EXPECT_EQ(fish->jumps, c.jumps ? 1 : 0);
        fish->currHp = hp, fish->dist = dist, fish->escapeTime = escapeTime, fish->row.跳跃概率 = chance;
        fish->jumping = false, fish->canJump = true, fish->state = State::Normal;
    }
}

TEST_F(FishAnalysisTest, AJumpIsNotAPhaseSoACalmPhaseStartsBesideIt) {
    auto analysis = Make();
    analysis->AnalizeState();
    EXPECT_EQ(fish->jumps, 1);
    EXPECT_EQ(reported, std::vector<State>{State::Normal}) << "the jump reports nothing; the calm phase does";
    EXPECT_TRUE(analysis->DuringState());
    // Longer than the longest calm phase of 5 s, so the phase is over whatever length was rolled.
    // The jump has not ended at this point and must not count as a phase.
    Wait(5.1);
    EXPECT_FALSE(analysis->DuringState()) << "a calm phase lasts 1 to 5 s of game time";
    ASSERT_TRUE(fish->jumpOver);
    // Ending the jump late must not start or revive a phase either.
    fish->jumpOver();
    EXPECT_FALSE(analysis->DuringState());
}

TEST_F(FishAnalysisTest, PhasesHoldTheChooserAndSkillsOrGatesStopIt) {
    fish->escapeTime = 0;  // no jump: only the calm phase is in play
    {
        // The block destroys this chooser before the cases below, so its running phase cannot
        // report into them.
        auto analysis = Make();
        analysis->AnalizeState();
        analysis->AnalizeState();
        EXPECT_EQ(reported.size(), 1u) << "nothing new while a phase runs";
    }
    struct Case {
        const char* name;
        std::function<void()> set;
    };
    // One gate per case, each enough by itself to keep the chooser silent.
    const std::vector<Case> quiet = {
        {"skill running", [this] { fish->state = State::Fight; }},
        {"jumping state", [this] { fish->state = State::Jerk; }},
        {"skill announced", [this] { fish->skillPending = true; }},
        {"skill time left", [this] { fish->skillTime = 1; }},
        {"exhausted", [this] { fish->exhausted = true; }},
        {"guide hold", [] { InGameInfo::m_bGameGuidePause() = true; }},
        {"energy release", [] { InGameInfo::isRelaceEnergyPerform() = true; }},
    };
    for (const Case& c : quiet) {
        SCOPED_TRACE(c.name);
        reported.clear();
        c.set();
        Make()->AnalizeState();
        EXPECT_TRUE(reported.empty());
        fish->state = State::Normal, fish->skillPending = false, fish->skillTime = 0, fish->exhausted = false;
        // These two return references to shared flags, not fields of the fish; left on, they would
        // silence the next case and possibly later tests.
        InGameInfo::m_bGameGuidePause() = InGameInfo::isRelaceEnergyPerform() = false;
    }
}

TEST_F(FishAnalysisTest, APhaseOrJumpThatOutlivesItsChooserTouchesNothing) {
    auto analysis = Make();
    analysis->AnalizeState();
    ASSERT_TRUE(fish->jumpOver);
    analysis.reset();
    fish->jumpOver();  // the fish lands after a new cast replaced the chooser
    Wait(6);           // and the calm phase's end comes after it too
    game->Restart();   // and the trip ends
    Wait(1);
    // The one report is the calm phase chosen at the start. A late callback that still reached the
    // list would make it 2.
    EXPECT_EQ(reported.size(), 1u);
}

TEST_F(FishAnalysisTest, TheControllerMakesOneAtTheBiteThatTicksInTheFight) {
    // Must be installed before the bite, since that is when the controller makes its chooser.
    game->SetFishAnalysisMaker(FishAnalysis::Maker(game));
    game->SetFightState(FightState::Bite);
    game->Update();
    game->SetFightState(FightState::Fight);
    fish->escapeTime = 0;
    // Starts away from Normal so that the change back is visible; a flee time of 0 rules out a
    // jump.
    fish->state = State::FightYellow;
    game->Update();
    EXPECT_EQ(Count("fish.处理鱼逻辑"), 1);
    EXPECT_EQ(fish->state, State::Normal) << "the calm phase it chose reached the fish through the controller";
}

// Making the fish jump on demand is a developer tool: offered only where developer actions
// are on, and once a run however many fish bite.
TEST_F(FishAnalysisTest, TheJumpActionIsOfferedOnceAndOnlyWhereDeveloperActionsAreOn) {
    // The plain build has to come first: the action is offered once a run, so after a developer
    // pass a count of 0 would prove nothing.
    for (bool on : {false, true}) {
        SCOPED_TRACE(on ? "developer build" : "player build");
        int offered = 0;
        std::function<void()> jump;
        Connection listening = DebugAction::AddActionEvent().AddListener(
            *rod, [&](const std::string& name, std::function<void()> action) {
                if (name != "jump") return;
                ++offered;
                jump = std::move(action);
            });
        RunFlags::SetDevelopmentBuild(on);
        // A device profile is needed for the "off" pass, as in the editor the action would be
        // offered regardless of the flag.
        E().GetDevice().SetProfile(BuildProfile::Android);  // the editor offers them always
        fish->escapeTime = 0;
        auto first = Make();
        auto second = Make();  // the next bite
        EXPECT_EQ(offered, on ? 1 : 0);
        if (!on) continue;
        fish->jumps = 0;
        jump();
        EXPECT_EQ(fish->jumps, 1) << "it jumps the fish of the latest bite at once";
        // `first` is still alive here, so the unchanged count also shows that the action does not
        // fall back to an older chooser.
        second.reset();
        jump();
        EXPECT_EQ(fish->jumps, 1) << "the latest chooser is gone: no jump";
    }
}

}  // namespace
