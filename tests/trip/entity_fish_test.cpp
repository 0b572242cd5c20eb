// The hooked fish's side of the fight: strength rolls and the pull they put on the line,
// stamina, skills and how they end, the escape and the rules of its fight frame.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "data/EquipInfo.h"
#include "data/UserData.h"
#include "engine/core/Time.h"
#include "tests/trip/FishFixture.h"

using namespace fishtest;
using FS = FishAnalysisStateType;

namespace {

// Adds to the shared fish fixture a way to put a fish straight into its fight. The tests script
// the outside world through T(), the tackle and fight state the fish sees, and D(), the random
// draws, and then drive the fish by frames or by direct calls.
class EntityFishTest : public FishTest {
protected:
    // In the fight frame at half the line, 11.5 deep, strength 10.
    Entity_Fish* Fighting(Entity_Fish* fish) {
        // Status 2 is the fight frame, entered here without the approach of status 1. The depth
        // 11.5 is half of the 23 that the line's full length maps to. The strength is set by hand,
        // so no roll is needed first.
        fish->m_Status = 2;
        fish->m_FishPos = {0, 0, 11.5f};
        fish->当前力量 = 10;
        return fish;
    }
};

// --- strength and pull -----------------------------------------------------------------------

struct RollCase {
    const char* name;
    float min, max;
    鱼标签 tags;
    // Counted up from the minimum: 5.5 in a range of 11 is 50 %.
    float offset;     // where the scripted draw lands in the range
    bool maxRolls;    // 必获得最大力量
    float strength;   // 当前力量
    float ratio;      // 随机的力量比例
    float pull;       // at a 0.02 s tick
};

TEST_F(EntityFishTest, StrengthRollsGiveTheirBandsPull) {
    // Worked through: a draw of 5.5 on 10 gives 15.5, or 50 %, whose band pulls 0.60 of the
    // strength per second, so 0.186 in a tick. 9.9 % falls in the lowest band and pulls nothing.
    // The top of 21 pulls 21 × 1.2 × 0.02 = 0.504. A giant alone has a top of 20 × 1.15 = 23.
    const RollCase cases[] = {
        // 大型 counts before 巨型: top 20 × 1.05 = 21, range 11.
        {"large before giant", 10, 20, 鱼标签::大型 | 鱼标签::巨型, 5.5f, false, 15.5f, 50, 15.5f * 0.60f * kTick},
        {"weakest band pulls nothing", 10, 20, 鱼标签::大型 | 鱼标签::巨型, 11 * 0.099f, false, 10 + 11 * 0.099f, 9.9f, 0},
        {"maximum rolls", 10, 20, 鱼标签::大型 | 鱼标签::巨型, 0, true, 21, 100, 0.504f},
        {"giant alone", 10, 20, 鱼标签::巨型, 0, true, 23, 100, 23 * 1.2f * kTick},
        // A row whose minimum is its top has no range to divide by.
        {"no range", 20, 20, 鱼标签::无, 0, false, 20, 100, 20 * 1.2f * kTick},
    };
    for (const RollCase& c : cases) {
        SCOPED_TRACE(c.name);
        std::map<鱼标签, 鱼技能> skills;
        // The fish takes its tags from the skills of its row, so the case's tags are turned into
        // entries with chance and count 0, which add the tag but no skill to roll.
        for (鱼标签 t : {鱼标签::大型, 鱼标签::巨型})
            if ((c.tags & t) != 鱼标签::无) skills[t] = {0, 0};
        Table_鱼 row = Row(c.min, c.max, skills);
        Entity_Fish* fish = NewFish(row);
        fish->必获得最大力量 = c.maxRolls;
        D().floats = {c.offset};
        E().Step();  // a 0.02 s frame, for the pull
        fish->随机当前力量(0);
        EXPECT_NEAR(fish->当前力量, c.strength, 1e-4f);
        EXPECT_NEAR(fish->随机的力量比例, c.ratio, 1e-3f);
        // A zero range would make the ratio 0 / 0. It has to come out as a plain 100, because the
        // pull picks its band from it.
        EXPECT_TRUE(std::isfinite(fish->随机的力量比例));
        EXPECT_NEAR(fish->被拉时累计拉力值(), c.pull, 1e-5f);
    }
}

TEST_F(EntityFishTest, TheFightStepRollsEveryFifthTickAndAnExhaustedFishDoesNotPull) {
    Table_鱼 row = Row(10, 20);
    Entity_Fish* fish = NewFish(row);
    T().force = 100;
    auto ticks = [&](int n) {
        for (int i = 0; i < n; ++i) {
            E().Step();
            fish->处理鱼逻辑();
        }
    };
    // A tick is 0.02 s. Nine make 0.18 s, short of the first roll at 0.2 s; 25 make 0.5 s, with
    // rolls at 0.2 s and 0.4 s.
    ticks(9);
    EXPECT_EQ(D().floatDraws, 0) << "0.18 s: no roll yet";
    ticks(16);
    EXPECT_EQ(D().floatDraws, 2) << "0.5 s: a roll every 0.2 s";
    // A ratio of 50 would normally pull, so the 0 is due to the stamina of 14.9 lying just under
    // the strength of 15.
    fish->当前力量 = 15;
    fish->随机的力量比例 = 50;
    fish->FishCurrHp = 14.9f;
    EXPECT_EQ(fish->被拉时累计拉力值(), 0) << "exhausted (stamina below strength)";
}

// --- stamina ---------------------------------------------------------------------------------

struct StaminaCase {
    const char* name;
    float hp;                    // current stamina (the row's 耐力 is 100)
    std::vector<float> forces;   // one roll each against a strength of 10
    bool exhaustedShown;         // 力竭过了
    int box;                     // the damage shown
    float hpAtBox;               // stamina when it showed
    float hpAfter;               // after regeneration
};

TEST_F(EntityFishTest, StaminaDrainsByTheAverageExcessAndRegainsOnePercent) {
    // Forces 14 and 16 exceed the strength by 4 and 6, on average 5: 50 falls to 45 and regains 1
    // % of 100. In the second case 12 - 5 = 7 is below the strength of 10, so the blow takes the
    // whole 12. Once exhaustion has been shown, the same blow takes 5 and the fish regains 1.
    const StaminaCase cases[] = {
        {"plain hit", 50, {14, 16}, false, 5, 45, 46},
        // First exhaustion: the rest of the stamina goes with the blow, no regeneration.
        {"first exhaustion", 12, {15, 15}, false, 12, 0, 0},
        {"exhausted before", 12, {15, 15}, true, 5, 7, 8},
    };
    for (const StaminaCase& c : cases) {
        SCOPED_TRACE(c.name);
        Table_鱼 row = Row(10, 10);
        Entity_Fish* fish = NewFish(row);
        fish->FishCurrHp = c.hp;
        T().damageBoxes.clear();
        T().hpAtDamage.clear();
        T().exhaustedShown = c.exhaustedShown;
        // The row's minimum and maximum are both 10, so each roll keeps the strength at 10 and
        // adds one force sample.
        for (float f : c.forces) fish->随机当前力量(f);
        T().force = 0;
        fish->更新消耗体力();
        EXPECT_EQ(fish->FishCurrHp, c.hp) << "no tackle force: the samples wait";
        // The samples gathered before the slack update are still there, so this update shows the
        // damage that the earlier one held back.
        T().force = 15;
        fish->更新消耗体力();
        ASSERT_EQ(T().damageBoxes.size(), 1u);
        EXPECT_EQ(T().damageBoxes[0], c.box);
        EXPECT_FLOAT_EQ(T().hpAtDamage[0], c.hpAtBox);
        EXPECT_FLOAT_EQ(fish->FishCurrHp, c.hpAfter);
    }
}

TEST_F(EntityFishTest, AbsoluteEscapeAndHoldingOnTakeNoStaminaButStillRegain) {
    Table_鱼 row = Row(10, 10);
    // The two flags are tried in turn through a pointer to member, each on a new fish, so one
    // cannot hide a fault of the other.
    for (bool Entity_Fish::*flag : {&Entity_Fish::绝对逃逸, &Entity_Fish::不被拉近}) {
        Entity_Fish* fish = NewFish(row);
        // 1 % of 100 would lift 99.5 to 100.5, so this start also tests the cap. The sample of 20
        // is 10 over the strength and would hurt the fish without the flag.
        fish->FishCurrHp = 99.5f;
        fish->*flag = true;
        fish->随机当前力量(20);
        T().force = 20;
        T().damageBoxes.clear();
        fish->更新消耗体力();
        EXPECT_TRUE(T().damageBoxes.empty());
        EXPECT_FLOAT_EQ(fish->FishCurrHp, 100) << "regains, capped at its maximum";
    }
}

// --- skills ----------------------------------------------------------------------------------

TEST_F(EntityFishTest, ASkillIsAnnouncedTakesEffectAfterItsWaitAndEndsWithItsEndAction) {
    // The pair is the chance in percent and the number of uses. At 100 the scripted roll of 0
    // succeeds, and the count of 1 is what blocks the second attempt at the end.
    Table_鱼 row = Row(10, 10, {{鱼标签::持久, {100, 1}}});
    Entity_Fish* fish = Fighting(NewFish(row));
    T().force = 15;
    fish->随机当前力量(15);
    D().ints = {0};
    fish->更新消耗体力();
    EXPECT_TRUE(fish->技能预备中);
    EXPECT_EQ(fish->鱼状态, FS::FightYellow);
    EXPECT_EQ(T().tips, std::vector<鱼标签>{鱼标签::持久});

    // 1.1 s and then 1.3 s after the announcement lie on either side of the 1.2 s wait.
    E().RunFor(1.1);
    EXPECT_FALSE(fish->不被拉近) << "waits 1.2 s";
    E().RunFor(0.2);
    EXPECT_TRUE(fish->不被拉近);
    EXPECT_FALSE(fish->技能预备中);
    EXPECT_EQ(fish->鱼状态, FS::Fight);
    EXPECT_EQ(fish->技能已放次数Dic[鱼标签::持久], 1);

    // The effect began at 1.2 s and lasts 3 s, so it ends at 4.2 s. The check comes at 4.3 s.
    E().RunFor(3.0);
    EXPECT_FALSE(fish->不被拉近) << "its end action ran";
    EXPECT_EQ(fish->鱼状态, FS::Normal);
    EXPECT_EQ(T().states.back(), FS::Normal);

    // Used up: a count of 1 allows no second one.
    fish->随机当前力量(15);
    // The roll is scripted to succeed again, so only the use count can keep the skill from being
    // announced.
    D().ints = {0};
    fish->更新消耗体力();
    EXPECT_FALSE(fish->技能预备中);
}

// Each damage skill holds its flag for its 3 s and drops it at the end.
TEST_F(EntityFishTest, DamageSkillsHoldTheirFlagForTheirTime) {
    struct Case {
        鱼标签 tag;
        bool Entity_Fish::*flag;
    };
    const Case cases[] = {{鱼标签::凶猛, &Entity_Fish::凶猛阻止能量增加},
                          {鱼标签::持久, &Entity_Fish::不被拉近},
                          {鱼标签::强壮, &Entity_Fish::必获得最大力量},
                          {鱼标签::爆发, &Entity_Fish::绝对逃逸}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(鱼标签Name(c.tag)));
        Table_鱼 row = Row(10, 10, {{c.tag, {100, 1}}});
        Entity_Fish* fish = Fighting(NewFish(row));
        // The tension lives in a singleton that outlasts the fish, and the burst skill drains it,
        // so it is set again in each round.
        EquipInfo::Instance().CurrTensionGage = 8;
        T().force = 15;
        T().calls.clear();
        fish->随机当前力量(15);
        D().ints = {0};
        fish->更新消耗体力();
        E().RunFor(1.3);
        EXPECT_TRUE(fish->*c.flag);
        EXPECT_EQ(T().Count("鱼技能清空能量条"), c.tag == 鱼标签::凶猛 ? 1 : 0);
        // 2.8 s after the announcement is about 1.6 s into the effect, in the middle of the
        // easing. The next run ends at 4.4 s, past the end at 4.2 s.
        E().RunFor(1.5);
        const float midway = EquipInfo::Instance().CurrTensionGage;
        E().RunFor(1.6);
        EXPECT_FALSE(fish->*c.flag);
        EXPECT_EQ(fish->鱼状态, FS::Normal);
        if (c.tag == 鱼标签::爆发) {
            EXPECT_GT(midway, 0);
            EXPECT_LT(midway, 8) << "the tension eases down over the 3 s";
            EXPECT_NEAR(EquipInfo::Instance().CurrTensionGage, 0, 1e-4f);
        } else {
            EXPECT_EQ(EquipInfo::Instance().CurrTensionGage, 8);
        }
        // The old fish is removed before the next round; left alive, it would go on writing to the
        // same tackle and tension.
        engine::Destroy(&fish->gameObject());
        E().Step();
    }
}

TEST_F(EntityFishTest, TwoAnnouncementsInsideTheWaitEachRunOnce) {
    // One hit over 10 % of the stamina announces the fierce skill and the excited one together.
    Table_鱼 row = Row(10, 10, {{鱼标签::凶猛, {100, 5}}, {鱼标签::亢奋, {100, 5}}});
    Entity_Fish* fish = Fighting(NewFish(row));
    // A force of 25 is 15 over the strength, more than the 10 % of 100 that the excited skill asks
    // for, and it is a hit as well, which the fierce one needs.
    fish->随机当前力量(25);
    T().force = 25;
    // One draw per skill; both succeed.
    D().ints = {0, 0};
    fish->更新消耗体力();
    ASSERT_EQ(T().tips, (std::vector<鱼标签>{鱼标签::凶猛, 鱼标签::亢奋}));

    E().RunFor(1.3);
    EXPECT_TRUE(fish->凶猛阻止能量增加) << "the first announcement kept its own effect";
    EXPECT_EQ(T().Count("鱼技能清空能量条"), 1);
    // The excited skill adds 2 to the 100. Had the second announcement replaced the first one's
    // waiting call, it would have run twice and given 104.
    EXPECT_FLOAT_EQ(fish->当前力量比例, 102) << "the second ran once, not twice";
    EXPECT_EQ(fish->技能已放次数Dic[鱼标签::凶猛], 1);
    EXPECT_EQ(fish->技能已放次数Dic[鱼标签::亢奋], 1);

    // 4.4 s after the announcements, past the fierce skill's end at 4.2 s. The excited gain has no
    // end action and stays.
    E().RunFor(3.1);
    EXPECT_FALSE(fish->凶猛阻止能量增加) << "the fierce skill's end was not lost to the second skill";
    EXPECT_FLOAT_EQ(fish->当前力量比例, 102) << "the excited gain is kept";
}

TEST_F(EntityFishTest, ASkillDueAfterTheFightOrDroppedDoesNothing) {
    Table_鱼 row = Row(10, 10, {{鱼标签::强壮, {100, 5}}});
    Entity_Fish* fish = Fighting(NewFish(row));
    T().force = 15;
    fish->随机当前力量(15);
    D().ints = {0};
    fish->更新消耗体力();
    // The fight ends inside the 1.2 s wait. The due skill has to look at the fight state then, not
    // at the time it was announced.
    T().fightState = FightState::Success;
    E().RunFor(1.3);
    EXPECT_FALSE(fish->必获得最大力量);
    EXPECT_TRUE(fish->技能预备中) << "the late announcement stays for the rest of this fish";

    T().fightState = FightState::Fight;
    // Cleared by hand, because a fish with a skill pending announces no other.
    fish->技能预备中 = false;
    fish->随机当前力量(15);
    D().ints = {0};
    fish->更新消耗体力();
    ASSERT_TRUE(fish->技能预备中);
    // Dropping clears the pending flag at once and must also stop the waiting call, which would
    // otherwise still raise the flag 1.2 s later.
    fish->丢弃预备技能();
    E().RunFor(1.3);
    EXPECT_FALSE(fish->必获得最大力量) << "the energy release dropped it";
    EXPECT_FALSE(fish->技能预备中);
}

TEST_F(EntityFishTest, TheToughSkillRestoresAFifthOfTheStaminaAfterTheFirstExhaustion) {
    Table_鱼 row = Row(10, 10, {{鱼标签::顽强, {100, 0}}});
    Entity_Fish* fish = Fighting(NewFish(row));
    // The excess of 5 would leave 7, below the strength of 10, so this blow is the first
    // exhaustion and brings the stamina to 0. The skill then gives back a fifth of the row's 100.
    fish->FishCurrHp = 12;
    fish->随机当前力量(15);
    T().force = 15;
    D().ints = {0};
    fish->更新消耗体力();
    EXPECT_EQ(fish->FishCurrHp, 0);
    E().RunFor(1.3);
    EXPECT_FLOAT_EQ(fish->FishCurrHp, 20);
    // The row's count is 0, yet the skill runs: it hangs on the first exhaustion and not on a
    // number of uses.
    EXPECT_EQ(fish->技能已放次数Dic.count(鱼标签::顽强), 0u) << "not counted";
}

// The king's rule at 80 % and the rare fish's at 60 % end a running skill early; the escape
// skill's +50 % must go with it.
TEST_F(EntityFishTest, AnEarlyEndRunsTheSkillsEndAction) {
    // The king's tag counts from ground 4 on, so without this the king's round would test an
    // ordinary fish.
    UserData::Instance().SetMapId(4);
    for (鱼标签 rule : {鱼标签::鱼王, 鱼标签::稀有}) {
        SCOPED_TRACE(std::string(鱼标签Name(rule)));
        Table_鱼 row = Row(10, 10, {{rule, {0, 0}}, {鱼标签::逃脱, {100, 1}}});
        row.逃逸速度 = 0.5f;
        Entity_Fish* fish = Fighting(NewFish(row));
        // 85 lies beyond both the king's 80 and the rare fish's 60, so the distance rule ends the
        // skill as soon as it starts. It also leaves room before the line's end at 100, which the
        // slow escape speed must not reach.
        fish->FishVirtualDist = 85;
        T().force = 0;
        D().ints = {50, 0};  // 100 % speed, then the escape skill's roll
        E().RunFrames(3);
        ASSERT_EQ(T().tips, std::vector<鱼标签>{鱼标签::逃脱});
        E().RunFor(1.3);
        EXPECT_FALSE(fish->技能预备中);
        // The escape skill adds 50 at its start. Ended without its end action, the fish would keep
        // 150 for the rest of the fight.
        EXPECT_FLOAT_EQ(fish->当前力量比例, 100) << "ended by the distance rule, with its end action";
        EXPECT_EQ(fish->鱼状态, FS::Normal);
        EXPECT_FLOAT_EQ(fish->技能状态剩余时长, 0);
        EXPECT_LT(fish->FishVirtualDist, 100);
        engine::Destroy(&fish->gameObject());
        E().Step();
        T().tips.clear();
    }
}

TEST_F(EntityFishTest, TheRareFishBoltsOnceCloseInAndTheKingGrowsStrongerAsItNears) {
    Table_鱼 rareRow = Row(10, 10, {{鱼标签::稀有, {0, 0}}});
    rareRow.逃逸速度 = 1;
    Entity_Fish* rare = Fighting(NewFish(rareRow));
    EquipInfo::Instance().CurrTensionGage = 5;
    // 15 is close enough to set off the bolt, which lasts until the fish is beyond 60.
    rare->FishVirtualDist = 15;
    T().force = 0;  // the speed pick falls on 200 %
    E().Step();
    EXPECT_TRUE(rare->绝对逃逸);
    EXPECT_EQ(T().Count("显示绝对逃逸光柱"), 1);
    EXPECT_EQ(EquipInfo::Instance().CurrTensionGage, 0);
    EXPECT_EQ(rare->鱼状态, FS::Fight);
    EXPECT_FLOAT_EQ(rare->逃逸速度比例, 400);
    // At speed 1 and 400 % a frame of 0.02 s moves the fish 0.08.
    EXPECT_NEAR(rare->FishVirtualDist, 15 + 4 * kTick, 1e-4f);
    T().force = 100;
    E().Step();
    EXPECT_FLOAT_EQ(rare->逃逸速度比例, 300) << "a stronger tackle does not hold it";
    // Just past 60 the bolt ends. The return to 15 afterwards repeats the opening situation with a
    // slack line, and the fish must not bolt a second time.
    rare->FishVirtualDist = 61;
    E().Step();
    EXPECT_FALSE(rare->绝对逃逸);
    EXPECT_EQ(rare->鱼状态, FS::Normal);
    T().force = 0;
    rare->FishVirtualDist = 15;
    E().Step();
    EXPECT_FALSE(rare->绝对逃逸) << "once per fish";
    EXPECT_EQ(T().Count("显示绝对逃逸光柱"), 1);
    // The rare fish is destroyed before the king enters, so that two fish do not share one tackle
    // and tension.
    engine::Destroy(&rare->gameObject());
    E().Step();

    UserData::Instance().SetMapId(4);
    Table_鱼 kingRow = Row(10, 10, {{鱼标签::鱼王, {0, 0}}});
    kingRow.逃逸速度 = 1;
    Entity_Fish* king = Fighting(NewFish(kingRow));
    struct Step {
        float distance;
        float power;   // 当前力量比例 after the frame
        float speed;   // 逃逸速度比例 of the frame
        bool escape;   // 绝对逃逸 after it
    };
    // Strength grows at 40 and again at 20: 39 gives 120 and 19 gives 150. A second frame at 19
    // leaves 150, so a step counts once. At 81 the king's escape ends, but the strength it gained
    // stays.
    const Step steps[] = {{50, 100, 200, true}, {39, 120, 200, true}, {19, 150, 220, true},
                          {19, 150, 200, true}, {81, 150, 200, false}};
    for (const Step& s : steps) {
        SCOPED_TRACE(s.distance);
        // The distance is set before each frame because the king swims away in the frame before.
        king->FishVirtualDist = s.distance;
        E().Step();
        EXPECT_FLOAT_EQ(king->当前力量比例, s.power);
        EXPECT_FLOAT_EQ(king->逃逸速度比例, s.speed);
        EXPECT_EQ(king->绝对逃逸, s.escape);
    }
    EXPECT_EQ(king->鱼状态, FS::Normal);
}

// --- binding a row ---------------------------------------------------------------------------

TEST_F(EntityFishTest, SetTableTakesTagsAndStartsHalfTheEscapeDistanceAway) {
    // No ground is chosen here, so the king's entry is left out altogether: no tag, no escape, and
    // no skill to roll for.
    Table_鱼 kingOnly = Row(10, 20, {{鱼标签::鱼王, {100, 1}}});
    Entity_Fish* fish = NewFish(kingOnly);
    EXPECT_EQ(fish->标签, 鱼标签::无) << "the king's entry counts from ground 4 on";
    EXPECT_FALSE(fish->绝对逃逸);
    EXPECT_TRUE(fish->技能概率次数配置Dic.empty());

    UserData::Instance().SetMapId(4);
    Table_鱼 rareKing = Row(10, 20, {{鱼标签::鱼王, {100, 1}}, {鱼标签::罕见, {0, 0}}});
    fish = NewFish(rareKing);
    EXPECT_TRUE(fish->拥有标签(鱼标签::鱼王));
    EXPECT_TRUE(fish->绝对逃逸);
    EXPECT_EQ(fish->鱼状态, FS::Fight);
    // The row's 100 becomes 50 and the fish starts at half of that, 25. The line length in
    // EquipInfo is overwritten with the same 50, so the tackle and the fish agree on where the
    // line ends.
    EXPECT_FLOAT_EQ(fish->m_MaxLineDistance, 50) << "罕见 halves the escape distance";
    EXPECT_FLOAT_EQ(EquipInfo::Instance().TotalLineLength, 50);
    EXPECT_FLOAT_EQ(fish->FishVirtualDist, 25);
    EXPECT_FLOAT_EQ(fish->FishCurrHp, 100);
}

TEST_F(EntityFishTest, GradeCountsTheThresholdsReachedAndJumpsNeedTheMiddle) {
    Table_鱼 row = Row(10, 20);
    Entity_Fish* fish = NewFish(row);
    // The scores sit on either side of thresholds: 599 is still grade 0 and 600 is grade 1, 2999
    // is 8 and 3000 is 9.
    const std::pair<int, int> grades[] = {{0, 0}, {599, 0}, {600, 1}, {2699, 7}, {2999, 8}, {3000, 9}};
    for (auto [score, grade] : grades) {
        fish->长度评分 = score / 3;
        fish->重量评分 = score / 3;
        // The last score takes the remainder of the division, so the three add up exactly: 2699 is
        // 899 + 899 + 901. Losing it would turn 2699 into 2697.
        fish->力量评分 = score - 2 * (score / 3);
        EXPECT_EQ(static_cast<int>(fish->评分等级()), grade) << score;
    }
    // The two bounds themselves still allow a jump; values just outside them do not.
    for (auto [x, can] : {std::pair{-1.2f, false}, {-1.179421f, true}, {0.655578f, true}, {0.66f, false}}) {
        fish->m_FishPos.x = x;
        EXPECT_EQ(fish->CanJump(), can) << x;
    }
}

// --- escape ----------------------------------------------------------------------------------

struct EscapeCase {
    const char* name;
    鱼标签 tag;
    float force;
    int draw;  // the zero-force speed pick
    float ratio;
    float step;  // distance gained in one 0.02 s frame
};

TEST_F(EntityFishTest, EscapeSpeedFollowsTheTagAndTheTacklesForce) {
    // The pick runs from 0 to 99: 0 to 50 gives 100 %, 51 to 85 gives 150 % and 86 to 99 gives 200
    // %. An equal force halves the speed without a pick: 10 × 1.05 × 0.5 × 0.02 = 0.105. The
    // fastest tag makes it 10 × 1.15 × 2 × 0.02 = 0.46.
    const EscapeCase cases[] = {
        {"equal force: half speed", 鱼标签::高速, 10, 0, 50, 0.105f},
        {"no force, 51 %", 鱼标签::无, 0, 50, 100, 0.2f},
        {"no force, 35 %", 鱼标签::无, 0, 51, 150, 0.3f},
        {"no force, 14 %", 鱼标签::极速, 0, 86, 200, 10 * 1.15f * 2 * kTick},
        {"stronger tackle", 鱼标签::无, 11, 0, 0, 0},
    };
    for (const EscapeCase& c : cases) {
        SCOPED_TRACE(c.name);
        std::map<鱼标签, 鱼技能> skills;
        if (c.tag != 鱼标签::无) skills[c.tag] = {0, 0};
        Table_鱼 row = Row(10, 10, skills);
        row.逃逸速度 = 10;
        Entity_Fish* fish = NewFish(row);
        fish->当前力量 = 10;
        fish->逃逸速度比例 = 0;
        T().force = c.force;
        D().ints = {c.draw};
        const float before = fish->FishVirtualDist;
        // Called directly and not through a frame, so the distance changes by this one step and
        // none of the fight's other rules interfere.
        fish->鱼逃离更新鱼的距离(kTick);
        EXPECT_FLOAT_EQ(fish->逃逸速度比例, c.ratio);
        EXPECT_NEAR(fish->FishVirtualDist - before, c.step, 1e-5f);
    }
}

TEST_F(EntityFishTest, TheFightFrameCatchesFailsAndWarns) {
    Table_鱼 row = Row(10, 10);
    row.逃逸速度 = 1;
    Entity_Fish* fish = Fighting(NewFish(row));
    T().force = 0;

    // A distance of 85 is past the danger mark. The depth follows the distance, so the fish must
    // stand at 0.85 of the 23, about 19.55, or a little beyond.
    fish->FishVirtualDist = 85;
    E().Step();
    EXPECT_EQ(T().calls.back(), "DistanceDanger(true)");
    EXPECT_GT(fish->m_FishPos.z, 0.85f * 23 - 1e-3f);

    // At the line's end the fish is gone: the frame ends there, with no danger after it.
    fish->FishVirtualDist = 100;
    T().calls.clear();
    E().Step();
    EXPECT_EQ(T().calls, std::vector<std::string>{"DistanceFail"});

    // The strong tackle matters: with a slack line the fish would gain distance in the same frame
    // and could leave the catching range.
    fish->FishVirtualDist = 0.5f;
    T().force = 100;  // outpulled: it does not move away
    T().calls.clear();
    E().Step();
    EXPECT_EQ(T().calls, std::vector<std::string>{"CaptureFish"});
    EXPECT_EQ(fish->m_Status, 3);
    E().RunFrames(3);
    EXPECT_EQ(T().Count("CaptureFish"), 1) << "caught once: status 3 stops the frame rules";
}

TEST_F(EntityFishTest, ASwimmingFishTurnsAtItsBoundsAndStaysBetweenThem) {
    Table_鱼 row = Row(10, 10);
    Entity_Fish* fish = Fighting(NewFish(row));
    // Deep inside the turning band by the right bound (1.75 at this depth): it must turn once and
    // head off, not turn back and forth there.
    fish->m_FishPos = {1.74f, 0, 11.5f};
    fish->FishVirtualDist = 50;
    // The tackle outpulls the fish, so its distance and with it the depth hold still. That keeps
    // the side bounds at -3.25 and 1.75 for the whole run.
    T().force = 100;
    // Both start outside the possible range, so the first frame replaces them.
    float lowest = 10, highest = -10;
    for (int i = 0; i < 300; ++i) {
        E().Step();
        lowest = std::min(lowest, fish->m_FishPos.x);
        highest = std::max(highest, fish->m_FishPos.x);
    }
    EXPECT_LE(highest, 1.75f + 1e-4f);
    EXPECT_GE(lowest, -3.25f - 1e-4f);
    EXPECT_LT(lowest, -2.5f) << "reached the left side instead of shaking at the right bound";
    EXPECT_GT(highest, 1.5f);
}

TEST_F(EntityFishTest, TheStatusMovesTheModelAndTheCameraFollowsOnce) {
    Table_鱼 row = Row(10, 10);
    Entity_Fish* fish = NewFish(row);
    T().force = 100;
    fish->SetFishPos({0.2f, -0.5f, 10});

    fish->m_Status = 0;  // drifting away
    // Status 0 carries the model outward 1.2 units per second: from 10 to 11.2.
    E().RunFor(1.0);
    EXPECT_NEAR(fish->transform().Position().z, 11.2f, 0.03f);

    // The approach starts from its own depth of 10, not from the 11.2 that the drift reached, so
    // half of its 2 s gives 12.5. After 2.1 s it has handed over to status 2 by itself.
    fish->m_Status = 1;  // approaching: from 10 to 15 over 2 s, then fighting
    E().RunFor(1.0);
    EXPECT_EQ(fish->m_Status, 1);
    EXPECT_NEAR(fish->transform().Position().z, 12.5f, 0.05f);
    E().RunFor(1.1);
    EXPECT_EQ(fish->m_Status, 2);

    std::vector<bool> follows;
    // The callback records its second argument: false when the fish leaves the middle, true when
    // it comes back to it.
    fish->SetCameraFlow([&](engine::Transform* t, bool centred) {
        EXPECT_EQ(t, &fish->transform());
        follows.push_back(centred);
    });
    // The position is pushed by hand, and three frames in the same band must bring one call, or
    // the camera's move would be restarted in each frame.
    fish->m_FishPos.x = 1.0f;  // right of the follow band at this depth
    E().RunFrames(3);
    EXPECT_EQ(follows, std::vector<bool>{false}) << "once per band";
    // The gap between the bands makes no call of its own; passing through it is what allows the
    // next one.
    fish->m_FishPos.x = 0.5f;  // in between: re-armed
    E().Step();
    fish->m_FishPos.x = 0.0f;
    E().RunFrames(3);
    EXPECT_EQ(follows, (std::vector<bool>{false, true}));
}

}  // namespace
