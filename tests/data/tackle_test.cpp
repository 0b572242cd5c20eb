// Tackle states, trials, the tackle in use and the tackle model the fight reads.
#include <gtest/gtest.h>

#include <cmath>

#include "data/EquipInfo.h"
#include "tests/data/PlayerFixture.h"

using namespace engine;

namespace {

// Rods of several levels (table order is not level order; two rods share level 3), and one
// row of every other category; the line has a level-1 diamond row before its coin row.
datatest::Fixture TackleData() {
    datatest::Fixture f;
    f.tackleSql =
        "INSERT INTO 渔具属性 VALUES "
        "(1007, 'S', 'rod7', '', 0, 7, 1, 0, 0, 70), (1001, 'S', 'rod1', '', 0, 1, 1, 0, 0, 10), "
        "(1002, 'S', 'rod2', '', 0, 2, 1, 0, 0, 20), (1003, 'S', 'rod3', '', 0, 3, 1, 0, 0, 30), "
        "(1103, 'S', 'rod3d', '', 0, 3, 1, 1, 0, 31), (1004, 'S', 'rod4', '', 0, 4, 1, 0, 0, 40), "
        "(1005, 'S', 'rod5', '', 0, 5, 1, 0, 0, 50), "
        "(2101, 'S', 'line1d', '', 1, 1, 1, 1, 0, 99), (2001, 'S', 'line1', '', 1, 1, 1, 0, 0, 12.5), "
        "(3001, 'S', 'reel1', '', 2, 1, 1, 0, 0, 3), (4001, 'S', 'float1', '', 3, 1, 1, 0, 0, 4), "
        "(5001, 'S', 'hook1', '', 4, 1, 1, 0, 0, 5), (6001, 'S', 'bait1', '', 5, 1, 1, 0, 0, 6)";
    return f;
}

class TackleTest : public playertest::PlayerTest {
protected:
    void SetUp() override {
        PlayerTest::SetUp();
        RunWith(TackleData());
    }
    // Each call also checks that six categories are in use. A category that is not found gives -1,
    // so the caller's comparison fails with a number instead of reading past the end of the map.
    int32_t InUse(渔具类别 kind) {
        auto used = U().装备的渔具();
        EXPECT_EQ(used.size(), 6u);
        auto it = used.find(kind);
        return it == used.end() ? -1 : it->second->ID;
    }
};

TEST_F(TackleTest, ANewPlayerHasTheStarterTackleEquipped) {
    // State 2 means equipped; a row that is owned but not in use has state 1.
    for (int32_t id : UserData::StarterTackle) EXPECT_EQ(U().渔具状态(id), 2) << id;
    EXPECT_EQ(InUse(渔具类别::鱼竿), 1001);
    EXPECT_EQ(InUse(渔具类别::鱼线), 2001);
    EXPECT_EQ(InUse(渔具类别::鱼饵), 6001);
}

struct InUseCase {
    const char* name;
    std::vector<int32_t> equipped;
    int32_t trial;        // 0: none
    int32_t trialsLeft;
    int32_t expected;
};

class TackleInUseTest : public TackleTest, public ::testing::WithParamInterface<InUseCase> {};

TEST_P(TackleInUseTest, TrialsEquippedRowsAndTheFallBackInLevelOrder) {
    const InUseCase& c = GetParam();
    // All seven rods are released first. Otherwise the starter rod 1001 would stay equipped and
    // take part in every case.
    for (int32_t rod : {1001, 1002, 1003, 1103, 1004, 1005, 1007}) U().设置渔具状态(rod, false);
    for (int32_t rod : c.equipped) U().设置渔具状态(rod, true);
    if (c.trial) U().设置体验渔具状态(c.trial, true);
    // The number of trials is set in every case, also to 0, since a trial counts only while some
    // are left.
    U().Set高级渔具套装剩余体验次数(c.trialsLeft);
    EXPECT_EQ(InUse(渔具类别::鱼竿), c.expected);
}

// Levels decide between a trial and an equipped rod: trial 1005 (level 5) beats 1003 (level 3) but
// loses to 1007 (level 7). Between two equipped rods the lower level wins, so 1004 and 1002 give
// 1002. Rods 1103 and 1003 share level 3, and 1003 comes first in the table. With nothing equipped
// and no trial, the level-1 coin row 1001 is used.
INSTANTIATE_TEST_SUITE_P(
    Cases, TackleInUseTest,
    ::testing::Values(InUseCase{"trial_above_the_equipped_rod", {1003}, 1005, 2, 1005},
                      InUseCase{"equipped_rod_above_the_trial", {1007}, 1005, 2, 1007},
                      InUseCase{"a_trial_without_trials_left_is_ignored", {1003}, 1005, 0, 1003},
                      InUseCase{"two_equipped_the_lower_wins", {1004, 1002}, 0, 0, 1002},
                      InUseCase{"equal_levels_keep_table_order", {1103, 1003}, 0, 0, 1003},
                      InUseCase{"none_equipped_takes_the_level_1_coin_row", {}, 0, 0, 1001}),
    [](const ::testing::TestParamInfo<InUseCase>& i) { return std::string(i.param.name); });

TEST_F(TackleTest, TheFallBackSkipsRowsBoughtWithDiamonds) {
    // With the starter line released no line is equipped, so the choice falls back to the table,
    // where 2101 stands before 2001 at the same level.
    U().设置渔具状态(2001, false);
    EXPECT_EQ(InUse(渔具类别::鱼线), 2001) << "not the level-1 diamond line listed first";
    U().设置体验渔具状态(2101, true);
    EXPECT_FALSE(U().体验渔具中(2101)) << "no trials left";
    // One trial is enough: the diamond line that the fall-back passes over is now used as a trial.
    U().Set高级渔具套装剩余体验次数(1);
    EXPECT_TRUE(U().体验渔具中(2101));
    EXPECT_EQ(InUse(渔具类别::鱼线), 2101);
}

TEST_F(TackleTest, TheTackleModelTakesTheEffectValuesInUse) {
    // This copies the effect values of the tackle in use into the shared EquipInfo object; the
    // numbers below are the last column of the starter rows.
    EquipUtil::SetEquipInfo();
    EquipInfo& info = EquipInfo::Instance();
    EXPECT_FLOAT_EQ(info.鱼竿强度, 10);
    EXPECT_FLOAT_EQ(info.鱼线强度, 12.5f);
    EXPECT_FLOAT_EQ(info.鱼线张力最大值, 100);
    EXPECT_FLOAT_EQ(info.渔轮速度, 3);
    EXPECT_FLOAT_EQ(info.鱼漂灵敏度, 4);
    EXPECT_FLOAT_EQ(info.鱼钩强度, 5);
    EXPECT_FLOAT_EQ(info.鱼饵重量, 6);
    EXPECT_FLOAT_EQ(info.autoReel, 3) << "the other values keep theirs";
    info.lastEquipAbility.SetBoosterGold(2);
    info.lastEquipAbilityForUI.SetBuffBig(1);
    // The reset has to clear both ability sets: the one behind currentAbility and the one kept for
    // the UI.
    info.ResetAbility();
    EXPECT_EQ(info.currentAbility().BoosterGold(), 0);
    EXPECT_EQ(info.lastEquipAbilityForUI.BuffBig(), 0);
    EXPECT_TRUE(U().GetRodUnLockAffix(1001).empty());
    EXPECT_FALSE(U().IsCanResetAffix(AffixConfig::AffixType::Crit, 1001));
}

TEST_F(TackleTest, TheTensionRatioIsZeroUntilTheGaugeHasAFullScale) {
    EquipInfo& info = EquipInfo::Instance();
    struct Case {
        float quantity, gauge, ratio;
    };
    // The ratio is the gauge divided by the quantity: 5 / 10 = 0.5 and 6 / 4 = 1.5, so it is not
    // capped at 1. A quantity of zero or below gives 0, which also avoids the division by zero in
    // the first two cases.
    for (Case c : {Case{0, 0, 0}, Case{0, 5, 0}, Case{-2, 1, 0}, Case{10, 5, 0.5f}, Case{4, 6, 1.5f}}) {
        info.TensionQuantity = c.quantity;
        info.CurrTensionGage = c.gauge;
        EXPECT_TRUE(std::isfinite(info.CurrTensionRatio()));
        EXPECT_FLOAT_EQ(info.CurrTensionRatio(), c.ratio) << c.quantity << " " << c.gauge;
    }
}

TEST(EquipAbilityInfoTest, SettersKeepSixDecimalsTiesToEven) {
    struct Case {
        float in, out;
    };
    // The first value is 12.5 millionths and goes to the even 12, the second is 13.5 and goes to
    // 14; negative values mirror this. Rounding ties away from zero would give 13 for the first.
    for (Case c : {Case{0.0000125f, 0.000012f}, Case{0.0000135f, 0.000014f}, Case{-0.0000125f, -0.000012f},
                   Case{-0.0000135f, -0.000014f}, Case{0.1234567f, 0.123457f}, Case{0, 0}, Case{3, 3}})
        EXPECT_EQ(EquipAbilityInfo::Round(c.in), c.out) << c.in;

    EquipAbilityInfo bag;
    EXPECT_EQ(bag.BoosterGold(), 0);
    bag.SetBoosterGold(0.1234567f);
    EXPECT_EQ(bag.BoosterGold(), 0.123457f);
    // These three setters do not round, unlike SetBoosterGold above: the same input keeps its
    // seventh decimal.
    bag.SetBoosterJerking(0.1234567f);
    bag.SetBoosterCriticalDamageAdd(0.1234567f);
    bag.SetBuffJerking(0.1234567f);
    EXPECT_EQ(bag.BoosterJerking(), 0.1234567f) << "stored unchanged";
    EXPECT_EQ(bag.BoosterCriticalDamageAdd(), 0.1234567f);
    EXPECT_EQ(bag.BuffJerking(), 0.1234567f);
    bag.SetBaseLineLength(7);
    EXPECT_EQ(bag.BaseLineLength(), 7);
}

}  // namespace
