// The fight's rules on the trip controller, driven tick by tick through the engine's fixed
// steps: tension and slack, the reeling distance, overloads and the line break, the danger
// pulses, energy from the peaks and from the pull, the release and the drag skill.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "data/EquipInfo.h"
#include "data/UserData.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "fishing/Game.h"
#include "framework/RunFlags.h"
#include "platform/AnalyzeManager.h"
#include "tests/fishing/FightFixture.h"
#include "trip/InGameInfo.h"
#include "trip/RodObject.h"
#include "trip/TripScope.h"
#include "ui/guide/NewcomerGuide.h"

using namespace engine;

namespace {

using namespace fight_test;

// Rod 10, line 20, hook 5: gear power 21.7 while reeling, capacity 40, slack 0.1 per tick.
// Line durability 300; the fish's 最大力量 100 makes each overload 150. The fish (strength 30)
// is stronger than the gear, so reeling it moves nothing unless a case says otherwise.
class FightRulesTest : public GameTest {
protected:
    // Must stay twice the line strength 20 set in SetUp, because TickAt turns ratios into gauge
    // values with it: 0.95 becomes 38.
    static constexpr float kCapacity = 40;

    // The gear goes in before ToFight() and the fish's values after it, then 张力设置() runs again so
    // that the fight starts from a line set up with all of them in place.
    void SetUp() override {
        GameTest::SetUp();
        EquipInfo& equip = EquipInfo::Instance();
        equip.鱼竿强度 = 10;
        equip.鱼线强度 = 20;
        equip.鱼钩强度 = 5;
        equip.渔轮速度 = 5;
        equip.鱼线张力最大值 = 300;
        ToFight();
        fish->row.最大力量 = 100;
        fish->power = 30;
        game->张力设置();
        // The fight runs in the game's tick of each fixed step, as the fishing state runs it.
        tick_ = E().AddHook(FramePhase::FixedTick, *scene_, [this] {
            // The count goes up after the update, so when a wait sees the new number that tick's
            // rules have already run.
            game->Update();
            ++ticks_;
        });
    }
    // The hook's lambda uses this and game, so it is dropped before the base class takes the scene
    // apart.
    void TearDown() override {
        tick_ = {};
        GameTest::TearDown();
    }

    void Ticks(int n) {
        // The target is relative to the ticks already run, as ticks_ is never set back. The assert
        // below leaves only this helper: a test that must stop on a stalled fight has to wrap the
        // call in ASSERT_NO_FATAL_FAILURE.
        const int until = ticks_ + n;
        ASSERT_TRUE(E().RunUntil([&] { return ticks_ >= until; }, 60)) << "the fight's ticks stopped";
    }
    // Returns a reference to the singleton's own field, so a test can write the tension as well as
    // read it.
    static float& Gage() { return EquipInfo::Instance().CurrTensionGage; }
    // One reeling tick at this tension ratio, the fish pulling nothing.
    void TickAt(float ratio) {
        // Reeling keeps the slack from easing the line and a pull of 0 adds nothing, so the tick
        // judges exactly the ratio written here. Both settings stay in place after the call.
        reel->drag = true;
        fish->pull = 0;
        Gage() = ratio * kCapacity;
        Ticks(1);
    }
    // Reels with a pull of 1 per tick until the line takes its next overload (or breaks).
    void ReelToNextOverload() {
        // An overload is noticed by the growth of this list, so a test that clears the list must
        // do so before the call. From an empty line it takes about 40 ticks to reach the capacity
        // and a few more for the top timer, so the limit of 100 leaves room and still ends the
        // loop if nothing comes.
        const size_t before = tension->overloads.size();
        reel->drag = true;
        fish->pull = 1;
        for (int i = 0; i < 100 && tension->overloads.size() == before; ++i) Ticks(1);
        ASSERT_EQ(tension->overloads.size(), before + 1) << "no overload came";
    }
    // The rod's roll in degrees, -180 to 180.
    float Roll() const {
        // An angle of 310 reads as -50, while 50 stays as it is, so left and right turns differ in
        // sign.
        const float z = rod->transform().Rotation().EulerAngles().z;
        return z > 180 ? z - 360 : z;
    }
    // The one-shot sounds asked for since the last read-out.
    std::vector<std::string> Sounds() {
        // The list is cut out of the one-line description: 7 skips the length of "sounds=", and
        // the item list runs to the next space. With nothing after the key the stream is empty and
        // so is the result.
        const std::string line = game->Describe();
        const size_t at = line.find("sounds=") + 7;
        std::stringstream in(line.substr(at, line.find(' ', at) - at));
        std::vector<std::string> out;
        for (std::string item; std::getline(in, item, ',');) out.push_back(item);
        return out;
    }

    // Holds the per-tick hook for as long as the test runs.
    Connection tick_;
    int ticks_ = 0;
};

// Leftovers of an earlier fight are planted first, so the zeros below can only come from 张力设置().
TEST_F(FightRulesTest, TheStrikeSetsTheLineUpFromNothing) {
    game->当前张力过大值 = 120;
    game->远古鱼张力过大次数 = 1;
    Gage() = 12;
    game->张力设置();
    EXPECT_FLOAT_EQ(EquipInfo::Instance().TensionQuantity, 40.f) << "twice the line's strength";
    EXPECT_EQ(Gage(), 0.f);
    EXPECT_EQ(game->当前张力过大值, 0.f);
    EXPECT_EQ(game->远古鱼张力过大次数, 0);
    EXPECT_FLOAT_EQ(tension->durabilityMax, 300.f);
}

TEST_F(FightRulesTest, ReelingRaisesTheTensionAndLettingGoEasesIt) {
    reel->drag = true;
    fish->pull = 0.7f;
    Ticks(3);
    EXPECT_NEAR(Gage(), 2.1f, 1e-5f) << "the fish's pull of each tick";
    EXPECT_FLOAT_EQ(fish->dist, 5.f) << "a fish of strength 30 against the gear's 21.7 is not drawn in";
    EXPECT_FLOAT_EQ(game->渔具力量(), 21.7f);

    reel->drag = false;
    // Rod strength 10 × 0.5 × 0.02 s is 0.1, taking 2.1 down to 2.0.
    Ticks(1);
    EXPECT_NEAR(Gage(), 2.0f, 1e-5f) << "slack: rod strength × 0.5 per second";
    EXPECT_EQ(game->渔具力量(), 0.f);
    fish->absoluteEscape = true;
    Ticks(5);
    EXPECT_NEAR(Gage(), 2.0f, 1e-5f) << "an absolute escape keeps the line taut";
    fish->absoluteEscape = false;
    // 25 ticks of slack would take 2.5 from a line holding 2.0, so the last of them run against
    // the floor.
    Ticks(25);
    EXPECT_EQ(Gage(), 0.f) << "never below 0";

    struct Case {
        const char* name;
        bool noPull, absoluteEscape, held;
    };
    // The earlier ticks have already gathered some pull, so the cases compare with this value and
    // not with 0.
    const float gathered = game->能量自然增长累计;
    // Each pass writes all three switches, so only one is on at a time and each must stop the pull
    // by itself. With the reel held there is no slack either, which is why the gauge has to stay
    // at exactly 10.
    for (const Case c : {Case{"cannot be pulled closer", true, false, false}, Case{"absolute escape", false, true, false},
                         Case{"tension held", false, false, true}}) {
        SCOPED_TRACE(c.name);
        fish->noPull = c.noPull;
        fish->absoluteEscape = c.absoluteEscape;
        game->SetReleaseTensionHold(c.held);
        Gage() = 10;
        reel->drag = true;
        fish->pull = 1;
        Ticks(2);
        EXPECT_FLOAT_EQ(Gage(), 10.f) << "no pull taken";
        EXPECT_EQ(game->能量自然增长累计, gathered) << "and none gathered for energy";
    }
}

TEST_F(FightRulesTest, ReelingDrawsInAWeakerOrExhaustedFish) {
    reel->drag = true;
    fish->power = 10;  // weaker than the gear
    Ticks(1);
    EXPECT_NEAR(fish->dist, 5 - 0.1f, 1e-5f) << "reel speed 5 at 100 % for one 0.02 s tick";

    // At strength 30 the fish is again too strong for the gear, so only its exhaustion lets it be
    // drawn in.
    fish->power = 30;
    fish->exhausted = true;
    const float before = fish->dist;
    // The speed rises before the draw of the same tick: 30 × 0.02 gives 100.6 %, and 0.1 × 1.006
    // gives the step of 0.1006.
    Ticks(1);
    EXPECT_FLOAT_EQ(game->收线速度百分比, 100.6f) << "rising 30 % per second while exhausted";
    EXPECT_NEAR(fish->dist, before - 0.1006f, 1e-5f);
    // With the tick above this makes 250 ticks of 0.6 each, 150 on top of the starting 100.
    Ticks(249);
    EXPECT_NEAR(game->收线速度百分比, 250.f, 1e-3f) << "after 5 s";
    Ticks(10);
    EXPECT_EQ(game->收线速度百分比, 250.f) << "held at the top";

    fish->exhausted = false;
    fish->power = 10;
    Ticks(1);
    EXPECT_EQ(game->收线速度百分比, 100.f) << "back to 100 once the fish recovers";

    const float still = fish->dist;
    fish->noPull = true;
    Ticks(2);
    fish->noPull = false;
    InGameInfo::m_bGameGuidePause() = true;
    Ticks(2);
    InGameInfo::m_bGameGuidePause() = false;
    EXPECT_FLOAT_EQ(fish->dist, still) << "neither a fish that cannot be pulled nor a held fight moves";
}

// The top timer adds 0.02f a tick in 32-bit floats: five give 0.099999994, the sixth reaches
// 0.1. A stay in the energy band keeps its count, a dip below it starts it again.
TEST_F(FightRulesTest, TheTopTimerOverloadsOnTheSixthTickAndADipRestartsIt) {
    // TickAt writes the gauge anew before each tick, so the drop to 90 % that follows an overload
    // does not disturb the counts here.
    for (int i = 0; i < 5; ++i) TickAt(1.f);
    EXPECT_TRUE(tension->overloads.empty()) << "five ticks are not yet 0.1 s";
    TickAt(1.f);
    ASSERT_EQ(tension->overloads.size(), 1u) << "the sixth is";
    EXPECT_EQ(game->m_TensionTime, 0.f);

    // Three ticks at the top, one in the band and two more at the top make five counted ticks; the
    // next one at the top is the sixth.
    for (int i = 0; i < 3; ++i) TickAt(1.f);
    TickAt(0.96f);
    for (int i = 0; i < 2; ++i) TickAt(1.f);
    EXPECT_EQ(tension->overloads.size(), 1u);
    TickAt(1.f);
    EXPECT_EQ(tension->overloads.size(), 2u) << "the band between kept the count: 3 + 3 ticks at the top";

    for (int i = 0; i < 5; ++i) TickAt(1.f);
    TickAt(0.84f);
    EXPECT_EQ(game->m_TensionTime, 0.f);
    for (int i = 0; i < 5; ++i) TickAt(1.f);
    EXPECT_EQ(tension->overloads.size(), 2u) << "a dip to 0.84 started the count again";
    TickAt(1.f);
    // This is also the last overload the fight can give: three hits of 150 make 450, more than the
    // line's 300.
    EXPECT_EQ(tension->overloads.size(), 3u);
}

// A hit is 1.5 times the fish's 最大力量, and the line breaks only when the sum goes above its
// durability. For an ancient fish the hit is the full 300 whatever its strength, so the first
// fills the line and the second breaks it.
TEST_F(FightRulesTest, OverloadsWearTheLineUntilItBreaks) {
    struct Case {
        const char* name;
        float strength;
        鱼标签 tags;
        std::vector<float> hits;  // the amounts of every overload up to the break
    };
    const Case cases[] = {
        {"three hits of 150: 450 > 300", 100, 鱼标签::无, {150, 150, 150}},
        {"300 is not more than 300", 200, 鱼标签::无, {300, 300}},
        {"an ancient fish fills the line at once", 1, 鱼标签::远古, {300, 300}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The case before ended in a failed trip that takes no more overloads, so each case needs
        // a new fight.
        ToFight();
        fish->row.最大力量 = c.strength;
        fish->tags = c.tags;
        fish->power = 30;
        game->张力设置();
        // The list is shared by the cases and is compared whole with c.hits below.
        tension->overloads.clear();
        float worn = 0;
        // Runs every hit but the last, which breaks the line and is checked on its own after the
        // loop.
        for (size_t i = 0; i + 1 < c.hits.size(); ++i) {
            ASSERT_NO_FATAL_FAILURE(ReelToNextOverload());
            worn = c.tags == 鱼标签::远古 ? 300 : worn + c.hits[i];
            EXPECT_FLOAT_EQ(game->当前张力过大值, worn);
            EXPECT_FLOAT_EQ(Gage(), 36.f) << "90 % of the capacity, under the top again";
            EXPECT_FALSE(game->鱼线断了);
            EXPECT_EQ(game->GetFightState(), FightState::Fight);
        }
        // Taken just before the breaking hit, so exactly one failure report has to come from the
        // break itself.
        const size_t reports = AnalyzeManager::Reports().size();
        ASSERT_NO_FATAL_FAILURE(ReelToNextOverload());
        EXPECT_EQ(tension->overloads, c.hits);
        EXPECT_TRUE(game->鱼线断了);
        EXPECT_EQ(game->当前张力过大值, 0.f);
        // After the breaking hit the gauge stays at the capacity; the drop to 36 belongs to hits
        // the line survives.
        EXPECT_FLOAT_EQ(Gage(), 40.f);
        EXPECT_EQ(game->GetFightState(), FightState::Failed);
        ASSERT_EQ(AnalyzeManager::Reports().size(), reports + 1);
        const AnalyzeManager::Report& report = AnalyzeManager::Reports().back();
        EXPECT_EQ(report.eventName, "fishing_failed");
        EXPECT_EQ(report.properties.at("fishing_result_fail"), AnalyzeManager::Value(int32_t{1}));
        // The reel is still held and the fish still pulls 1 per tick, so only the failed state
        // keeps further overloads away.
        Ticks(10);
        EXPECT_EQ(tension->overloads.size(), c.hits.size()) << "a failed trip takes no more";
    }
}

// The sixth tick at the top, which would otherwise bring an overload, here raises onContinue and
// puts the fight in the Failed state with the line whole.
TEST_F(FightRulesTest, TheGuideHoldsAnOverloadWithoutWearingTheLine) {
    NewcomerGuide::Instance().SetStepTest([](int32_t) { return false; });  // a newcomer
    ASSERT_TRUE(game->IsInGuide());
    int continues = 0;
    Connection c = game->onContinue.AddListener(*scene_, [&] { ++continues; });
    for (int i = 0; i < 6; ++i) TickAt(1.f);
    EXPECT_EQ(continues, 1);
    EXPECT_EQ(game->GetFightState(), FightState::Failed);
    EXPECT_FLOAT_EQ(Gage(), 38.f) << "95 % of the capacity";
    EXPECT_TRUE(tension->overloads.empty());
    EXPECT_EQ(game->当前张力过大值, 0.f);
    EXPECT_FALSE(game->鱼线断了);
    // Unlike an ordinary overload, which sets this timer back to 0.
    EXPECT_GT(game->m_TensionTime, 0.f) << "the top timer keeps its count";
}

TEST_F(FightRulesTest, TheDangerBandPulsesEveryTenthOfASecond) {
    // Twelve ticks and not ten: five additions of 0.02f fall just short of 0.1, so a pulse comes
    // on the sixth tick and again on the twelfth.
    for (int i = 0; i < 12; ++i) TickAt(0.95f);
    EXPECT_EQ(vibration->pulses, 2);
    const int cancels = vibration->cancels;
    TickAt(0.5f);
    EXPECT_EQ(vibration->cancels, cancels + 1) << "out of the band the pulses stop";
    EXPECT_EQ(game->countTime, 0.f);
    // Five ticks leave the count just short of a pulse, and the sixth tick, at the top, must not
    // complete it.
    for (int i = 0; i < 5; ++i) TickAt(0.95f);
    TickAt(1.f);
    EXPECT_EQ(vibration->pulses, 2) << "the count starts again, and 1.0 is out of the band";
}

// Ratios 0.80, 0.86, 0.95, 0.995, 0.96, 0.84, 0.90: two stays in the band between 0.85 and 0.99
// (a touch of the top does not end one).
TEST_F(FightRulesTest, EachStayInTheBandGivesOneEnergy) {
    struct Case {
        const char* name;
        鱼标签 tags;
        bool blocks;
        float energy;
    };
    const Case cases[] = {
        {"a plain fish", 鱼标签::无, false, 2},
        {"an endangered fish halves it", 鱼标签::濒危, false, 1},
        {"a fierce skill blocks it", 鱼标签::无, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The pass before ended at 0.90, inside the band, so the store and the flag are both
        // cleared to give each case the same start.
        game->energyCount = 0;
        game->canGetEnergy = false;
        fish->tags = c.tags;
        fish->blocksEnergy = c.blocks;
        const int marks = Count("reel.TensionHeigh");
        // Energy comes on entering at 0.86 and again at 0.90, after 0.84 ended the first stay.
        // TickAt uses a pull of 0, so none is gathered from the pull and the totals are those of
        // the stays alone.
        for (float ratio : {0.80f, 0.86f, 0.95f, 0.995f, 0.96f, 0.84f, 0.90f}) TickAt(ratio);
        EXPECT_FLOAT_EQ(game->energyCount, c.energy);
        EXPECT_EQ(Count("reel.TensionHeigh"), marks + (c.blocks ? 0 : 2));
        // With the skill blocking, no energy is given, and the bar's target may still be the one
        // from the case before.
        if (!c.blocks) {
            EXPECT_FLOAT_EQ(energy->target, c.energy / 10);
        }
    }
}

// Each step needs more than 4 gathered, a tenth of the capacity 40: eight ticks of 0.5 give
// exactly 4, the ninth gives 4.5. The count then returns to 0 and the extra 0.5 is not carried
// over, so every step takes nine ticks. The 27 ticks bring the gauge to 13.5 at most, well below
// the band, so no stay adds energy here.
TEST_F(FightRulesTest, ThePullFillsTheBarInSmallStepsPastItsTop) {
    int full = 0;
    Connection c = game->energyEnoughEvent.AddListener(*scene_, [&] { ++full; });
    reel->drag = true;
    fish->pull = 0.5f;
    Ticks(8);
    EXPECT_EQ(game->energyCount, 0.f) << "4 gathered is not more than a tenth of the capacity";
    Ticks(1);
    EXPECT_FLOAT_EQ(game->energyCount, 0.1f) << "1 % of the maximum";
    EXPECT_EQ(game->能量自然增长累计, 0.f);

    fish->tags = 鱼标签::濒危;
    Ticks(9);
    EXPECT_FLOAT_EQ(game->energyCount, 0.15f) << "half a step for an endangered fish";

    fish->tags = 鱼标签::无;
    // One step of 0.1 from here crosses the maximum of 10, which raises the event once.
    game->energyCount = 9.95f;
    Ticks(9);
    EXPECT_FLOAT_EQ(game->energyCount, 10.05f) << "not capped";
    EXPECT_TRUE(game->EnergyEnough());
    EXPECT_EQ(full, 1);
    EXPECT_EQ(energy->target, 1.f) << "the bar shows full";
}

TEST_F(FightRulesTest, TheReleaseHitsForTheGearPowerBoundedByTheStamina) {
    struct Case {
        float hp, stored, hpAfter;
        int box;
    };
    // The hit is the smaller of the gear power 21.7 and the stamina left: 15 takes the fish to 0,
    // and 100 falls to 78.3. The box shows the whole part, 21. A store of 11.5 hits no harder than
    // one of 10.
    for (const Case c : {Case{15, 10, 0, 15}, Case{100, 10, 78.3f, 21}, Case{100, 11.5f, 78.3f, 21}}) {
        SCOPED_TRACE(testing::Message() << "stamina " << c.hp << ", stored " << c.stored);
        ToFight();
        icon->skillHits.clear();
        fish->currHp = c.hp;
        game->energyCount = c.stored;
        Gage() = 30;
        game->RelaceEnergy();
        EXPECT_FLOAT_EQ(fish->currHp, c.hpAfter);
        EXPECT_EQ(icon->skillHits, std::vector<int>{c.box});
        EXPECT_EQ(game->energyCount, 0.f) << "the whole store goes";
        EXPECT_EQ(Gage(), 0.f);
        EXPECT_TRUE(InGameInfo::isRelaceEnergyPerform());
        game->RelaceEnergy();
        EXPECT_EQ(icon->skillHits.size(), 1u) << "no second release while one plays, nor without energy";
        // Outlasts the two-second drain, so the next case does not begin with a release still
        // playing.
        Wait(2.1);
    }
}

TEST_F(FightRulesTest, TheReleaseDrainsTheBarForTwoSecondsWithoutPull) {
    // A burst running, and another skill announced: the release ends the one with its end
    // action and drops the other.
    fish->absoluteEscape = true;
    fish->state = FishAnalysisStateType::Fight;
    fish->skillTime = 2;
    fish->skillEnd = [this] { fish->absoluteEscape = false; };
    fish->skillPending = true;
    game->energyCount = 10;
    game->RelaceEnergy();
    EXPECT_FALSE(fish->absoluteEscape) << "the burst's end ran";
    EXPECT_FALSE(fish->skillPending);
    EXPECT_EQ(fish->state, FishAnalysisStateType::Normal);
    EXPECT_EQ(Count("dang.ToLarge"), 1);
    EXPECT_TRUE(hud->impact);

    reel->drag = true;
    fish->pull = 1;
    // The drain lasts two seconds, so the bar's target is near a half here; the tolerance covers
    // the frame on which the wait ends.
    Wait(1);
    EXPECT_TRUE(game->不长张力值());
    EXPECT_EQ(Gage(), 0.f) << "the drain adds no pull";
    EXPECT_NEAR(energy->target, 0.5f, 0.02f) << "halfway down";
    const int resets = energy->resets;
    // Brings the total to 2.05 s, just past the end of the drain.
    Wait(1.05);
    EXPECT_FALSE(game->不长张力值());
    EXPECT_FALSE(InGameInfo::isRelaceEnergyPerform());
    EXPECT_EQ(energy->resets, resets + 1);
    EXPECT_EQ(Count("dang.ToNormal"), 1);
    Ticks(2);
    EXPECT_GT(Gage(), 0.f) << "the pull counts again";
}

TEST_F(FightRulesTest, ARestartCutsTheReleaseShortButItsEndStillRuns) {
    game->energyCount = 10;
    game->RelaceEnergy();
    Wait(0.5);
    const int resets = energy->resets;
    game->Restart();
    EXPECT_FALSE(InGameInfo::isRelaceEnergyPerform());
    EXPECT_FALSE(game->不长张力值());
    // At least one more, since the restart may reset the bar itself besides the reset from the
    // release's end.
    EXPECT_GE(energy->resets, resets + 1);
    EXPECT_EQ(Count("dang.ToNormal"), 1);
    // A value no bar fraction can have, so any late write by the drain would show. The wait
    // outlasts the 1.5 s the release had left.
    energy->target = -1;
    Wait(2);
    EXPECT_EQ(energy->target, -1.f) << "the old drain writes nothing into the new trip";
}

TEST_F(FightRulesTest, TheDragTurnsTheRodAndHitsFor200AfterASecond) {
    fish->currHp = 150;
    fish->state = FishAnalysisStateType::Fight;
    fish->skillEnd = [this] { fish->absoluteEscape = false; };
    fish->absoluteEscape = true;
    InGameInfo::DragDir() = -1;
    // The result is dropped: reading the list empties it, so the check at the end sees only the
    // sounds of the drag.
    Sounds();
    game->DoDrag(Vector3::left());
    EXPECT_FALSE(fish->absoluteEscape) << "the running skill ended with its end action";
    EXPECT_EQ(InGameInfo::DragDir(), 0);
    EXPECT_TRUE(InGameInfo::m_bRodJerkSuccess());
    EXPECT_EQ(RunFlags::Instance().jerkScuCountOnce, 1);
    EXPECT_EQ(vibration->jerks, 1);
    EXPECT_TRUE(game->beDragRotateRod);
    EXPECT_NEAR(Roll(), 50.f, 1e-3f) << "rolled 50° to the left";
    EXPECT_TRUE(log_.Has("doDragSkill"));

    Wait(0.5);
    EXPECT_FLOAT_EQ(fish->currHp, 150.f) << "the hit waits for the rod";
    // 1.1 s in all, past the one-second turn, when the rod is level again and the hit lands.
    Wait(0.6);
    EXPECT_FALSE(game->beDragRotateRod);
    EXPECT_NEAR(Roll(), 0.f, 1e-3f);
    // 150 - 200: unlike the release, this hit is not bounded by the stamina and can leave it below
    // 0.
    EXPECT_FLOAT_EQ(fish->currHp, -50.f) << "200 whatever the fish has left";
    EXPECT_EQ(icon->skillHits, std::vector<int>{200});
    EXPECT_EQ(Sounds(), std::vector<std::string>{"55"});
}

TEST_F(FightRulesTest, TheDragHitsNoFishThatLeftTheFightDuringItsTurn) {
    struct Case {
        const char* name;
        std::function<void()> end;
    };
    const Case cases[] = {
        {"caught", [this] { game->CaptureFish(); }},
        {"escaped", [this] { game->DistanceFail(); }},
        {"let go by a new trip", [this] { game->Restart(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ToFight();
        // Keeps hold of this case's own fish, as the fixture's member may point elsewhere after
        // the trip ends. If the fish is gone, Get() gives null and the stamina check is passed
        // over.
        Ref<FakeFish> target = fish;
        fish->currHp = 150;
        icon->skillHits.clear();
        Sounds();
        game->DoDrag(Vector3::right());
        Wait(0.5);
        c.end();
        // 1.5 s since the drag began, so a hit still waiting for the turn would have landed by
        // now.
        Wait(1);
        if (FakeFish* f = target.Get()) {
            EXPECT_FLOAT_EQ(f->currHp, 150.f);
        }
        EXPECT_TRUE(icon->skillHits.empty());
        const std::vector<std::string> sounds = Sounds();
        // Only the hit's sound is counted, since the way the fight ended may ask for sounds of its
        // own.
        EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "55"), 0);
        EXPECT_FALSE(game->beDragRotateRod) << "the rod aims at the fish again";
    }
}

TEST_F(FightRulesTest, TheDragPromptOffersASideFromTheTripsStream) {
    // Index 1 stands for left and 0 for right, from the comparison used as the index. Both must
    // turn up within the 16 prompts.
    bool seen[2] = {false, false};
    for (int i = 0; i < 16; ++i) {
        game->ShowCanDrag();
        const int dir = InGameInfo::DragDir();
        ASSERT_TRUE(dir == -1 || dir == 1);
        EXPECT_EQ(InGameInfo::m_bRodJerkIsLeft(), dir == -1);
        EXPECT_EQ(calls_.back(), dir == -1 ? "drag.ShowDragDir(left)" : "drag.ShowDragDir(right)");
        seen[dir == -1] = true;
    }
    EXPECT_TRUE(seen[0] && seen[1]);
    // Every prompt counts, whether or not the player drags: no drag is made in this test.
    EXPECT_EQ(game->TotalDragCount, 16);
    EXPECT_EQ(camera->moves.back(), ISceneCamera::CameraSmothType::DragZoomIn);
    // Taking the prompt away puts the direction back to 0, the value that stands for no side on
    // offer.
    game->HideCanDrag();
    EXPECT_EQ(InGameInfo::DragDir(), 0);
    EXPECT_EQ(calls_.back(), "drag.ResetDrag");
}

}  // namespace
