// The global service's timed callbacks and small helpers.
#include <gtest/gtest.h>

#include <map>
#include <numeric>

#include "data/LocalizationManager.h"
#include "data/UserData.h"
#include "engine/core/Time.h"
#include "flow/GlobalData.h"
#include "ui/guide/NewcomerGuide.h"
#include "tests/common/GameFixture.h"

using namespace engine;

namespace {

class GlobalUtilityTest : public test::GameTest {
protected:
    // The base fixture has to run first, as it sets up what GlobalData lives in. A failed
    // assertion here keeps the test body from running, so the tests can use global_ without a
    // check of their own.
    void SetUp() override {
        GameTest::SetUp();
        global_ = GlobalData::Instance();
        ASSERT_NE(global_, nullptr);
    }
    GlobalData* global_ = nullptr;
};

TEST_F(GlobalUtilityTest, TimedCallbacksCountScaledTimeAndAllStopTogether) {
    std::vector<int> fired;
    global_->CreateTimeSchedule([&] { fired.push_back(1); }, 0.5f);
    // This form carries an argument: the 2 is handed to the callback when the delay ends.
    global_->CreateTimeSchedule<int>(2, [&](int v) { fired.push_back(v); }, 1.0f);
    Time::SetTimeScale(0);
    // Three seconds outlast both delays, so a schedule counting unscaled time would fire here.
    E().RunFor(3);
    EXPECT_TRUE(fired.empty()) << "held while the time scale is 0";
    Time::SetTimeScale(1);
    // 0.6 s is past the first delay of 0.5 but short of the second's 1.0, so just the 1 is
    // recorded.
    E().RunFor(0.6);
    EXPECT_EQ(fired, (std::vector<int>{1}));
    EXPECT_EQ(global_->Coroutines().size(), 2u) << "finished schedules stay listed";

    // At the stop the second schedule has about 0.4 s left and this one its full 2 s; the 5 s run
    // below would reach both if either survived.
    global_->CreateTimeSchedule([&] { fired.push_back(3); }, 2.0f);
    global_->StopAllCoroutine();
    EXPECT_TRUE(global_->Coroutines().empty());
    E().RunFor(5);
    EXPECT_EQ(fired, (std::vector<int>{1})) << "no pending callback fires after the stop";
}

TEST_F(GlobalUtilityTest, ColourWordsByLevelAndCurrency) {
    struct Row {
        int level;
        const char* coins;
        const char* diamonds;
        const char* other;
    };
    // The two currencies part at levels 4, 6, 8 and 11, where diamonds show the higher colour. A
    // currency that is neither gets grey at those levels and the common colour elsewhere; levels
    // outside 2 to 12 are grey for all.
    const Row rows[] = {{2, "绿", "绿", "绿"},  {3, "蓝", "蓝", "蓝"},  {4, "蓝", "紫", "灰"},  {5, "紫", "紫", "紫"},
                        {6, "紫", "橙", "灰"},  {7, "橙", "橙", "橙"},  {8, "橙", "红", "灰"},  {9, "红", "红", "红"},
                        {10, "红", "红", "红"}, {11, "红", "金", "灰"}, {12, "金", "金", "金"}, {1, "灰", "灰", "灰"},
                        {0, "灰", "灰", "灰"},  {-3, "灰", "灰", "灰"}, {13, "灰", "灰", "灰"}};
    for (const Row& r : rows) {
        EXPECT_EQ(GlobalData::根据等级获取颜色(r.level, 货币类型::金币), r.coins) << r.level;
        EXPECT_EQ(GlobalData::根据等级获取颜色(r.level, 货币类型::钻石), r.diamonds) << r.level;
        EXPECT_EQ(GlobalData::根据等级获取颜色(r.level, static_cast<货币类型>(2)), r.other) << r.level;
    }
}

TEST_F(GlobalUtilityTest, LineColoursByLineId) {
    // Different ids can share a colour, as 2003 and 2103 do; ids without a colour of their own,
    // such as 2013 and 0, fall back to opaque white.
    const std::pair<int, Color32> rows[] = {
        {2001, {82, 82, 82, 255}},   {2002, {0, 255, 0, 255}},    {2003, {0, 0, 255, 255}},
        {2103, {0, 0, 255, 255}},    {2005, {144, 0, 255, 255}},  {2107, {255, 170, 0, 255}},
        {2110, {255, 0, 0, 255}},    {2112, {255, 247, 0, 255}},  {2101, {255, 22, 22, 255}},
        {2013, {255, 255, 255, 255}}, {0, {255, 255, 255, 255}}};
    for (const auto& [id, colour] : rows) EXPECT_EQ(GlobalData::根据鱼线Id获取颜色(id), colour) << id;
}

TEST_F(GlobalUtilityTest, GroundMultiplierQualityTextAndCost) {
    // The multiplier drops in pairs of grounds, 2, 1.8, 1.6, and is 1 from ground 7 on.
    const std::pair<int, float> maps[] = {{1, 2.f}, {2, 2.f}, {3, 1.8f}, {4, 1.8f}, {5, 1.6f}, {6, 1.6f}, {7, 1.f}, {10, 1.f}};
    for (const auto& [map, add] : maps) {
        UserData::Instance().SetMapId(map);
        EXPECT_FLOAT_EQ(global_->GetMapAdd(), add) << map;
    }
    // Comes after the table because a running guide overrides the ground: ground 2 gave 2 above
    // and gives 1 below.
    NewcomerGuide::Instance().SetStepTest([](int32_t) { return false; });  // a newcomer with no step done
    UserData::Instance().SetMapId(2);
    EXPECT_FLOAT_EQ(global_->GetMapAdd(), 1.f) << "the guide runs";

    // Qualities 1 and 6 are the ends of the valid range, with text ids 43193 and 43198; a quality
    // just outside gives an empty text, not a neighbour's.
    EXPECT_EQ(global_->GetQualityStr(1), LocalizationManager::Instance().GetStrByIdNew(43193));
    EXPECT_EQ(global_->GetQualityStr(6), LocalizationManager::Instance().GetStrByIdNew(43198));
    EXPECT_EQ(global_->GetQualityStr(0), "");
    EXPECT_EQ(global_->GetQualityStr(7), "");
    // Qualities 1 to 5 rise by 0.2 from 0.8; anything outside gives 0, not 1, so the cost vanishes
    // when multiplied by it.
    const std::pair<int, float> costs[] = {{1, 0.8f}, {2, 1.f}, {3, 1.2f}, {4, 1.4f}, {5, 1.6f}, {6, 0.f}, {0, 0.f}};
    for (const auto& [q, coe] : costs) EXPECT_FLOAT_EQ(global_->CostCoeByQuality(q), coe) << q;
}

TEST_F(GlobalUtilityTest, UnixStampsRoundTrip) {
    // 4102444800 is above 2147483647, so a stamp squeezed through a signed 32-bit integer would
    // not come back the same.
    for (int64_t x : {int64_t{0}, int64_t{1}, int64_t{1798675200}, int64_t{4102444800}})
        EXPECT_EQ(GlobalData::转为unix时间戳(GlobalData::Unix时间戳转为时间(x)), x);
    // Noon at UTC+8 is 04:00 UTC, so a local time has to be converted by its kind before the
    // seconds are counted.
    DateTime local(2026, 12, 30, 12, 0, 0, DateTimeKind::Local);  // UTC+8 in tests
    EXPECT_EQ(GlobalData::转为unix时间戳(local), GlobalData::转为unix时间戳(DateTime(2026, 12, 30, 4, 0, 0, DateTimeKind::Utc)));
}

TEST_F(GlobalUtilityTest, TheShuffleIsUniformAndMovesShortLists) {
    // Every order of three elements about equally often, and two elements do swap.
    std::map<std::vector<int>, int> seen;
    int swappedPairs = 0;
    const int runs = 6000;
    for (int i = 0; i < runs; ++i) {
        std::vector<int> v = {0, 1, 2};
        GlobalData::列表洗牌(v);
        ++seen[v];
        std::vector<int> pair = {0, 1};
        GlobalData::列表洗牌(pair);
        if (pair[0] == 1) ++swappedPairs;
    }
    // The loop below sees only orders that occurred, so a missing one has to be caught here.
    ASSERT_EQ(seen.size(), 6u);
    // 6000 runs over 6 orders give about 1000 each, with 150 either way allowed for chance; the
    // pairs should swap in about 3000 runs, give or take 300.
    for (const auto& [order, count] : seen) EXPECT_NEAR(count, runs / 6, runs / 6 * 0.15) << order[0] << order[1] << order[2];
    EXPECT_NEAR(swappedPairs, runs / 2, runs / 2 * 0.1);

    std::vector<int> picks(3, 0);
    // Each element equals its own index, so a pick can index its counter directly.
    const std::vector<int> list = {0, 1, 2};
    for (int i = 0; i < 3000; ++i) ++picks[static_cast<size_t>(GlobalData::从列表中随机选一个元素(list))];
    for (int count : picks) EXPECT_NEAR(count, 1000, 150);
}

}  // namespace

namespace {

// The shared marks the trip and the lobby read: the heart's beats, the fight's two marks and
// the lobby's requests (run flags behind GlobalData's names), and the guide's tension limits.
TEST_F(GlobalUtilityTest, SharedMarksAndRequestsStartClearAndForwardToTheRunsFlags) {
    EXPECT_EQ(global_->jumpvGreen(), 1.f);
    EXPECT_EQ(global_->jumpvYellow(), 1.5f);
    EXPECT_EQ(global_->jumpvRed(), 2.f);

    struct Flag {
        const char* name;
        // References, not copies: the accessors hand out the flag itself, so a write through one
        // name can be read through the other.
        bool& viaGlobal;
        bool& viaRun;
    };
    RunFlags& run = RunFlags::Instance();
    const Flag flags[] = {{"isDangerous", global_->isDangerous(), run.isDangerous},
                          {"Lobby开启每日福利", global_->Lobby开启每日福利(), run.Lobby开启每日福利},
                          {"Lobby开启渔场", global_->Lobby开启渔场(), run.Lobby开启渔场},
                          {"Lobby开启水族馆", global_->Lobby开启水族馆(), run.Lobby开启水族馆},
                          {"Lobby鱼王现世", global_->Lobby鱼王现世(), run.Lobby鱼王现世}};
    for (const Flag& f : flags) {
        SCOPED_TRACE(f.name);
        // The flags are set one by one and stay set, so a later row also fails here if its name
        // shares a flag with an earlier one.
        EXPECT_FALSE(f.viaGlobal);
        f.viaGlobal = true;
        EXPECT_TRUE(f.viaRun) << "one flag under two names";
    }
    EXPECT_EQ(global_->jerkScuCountOnce(), 0);
    // Increments through the returned reference; an accessor returning a copy would leave the
    // run's counter at 0.
    ++global_->jerkScuCountOnce();
    EXPECT_EQ(run.jerkScuCountOnce, 1);

    // No guide runs (every step counts as complete): no lower tension limit, always an upper.
    EXPECT_FALSE(global_->isInGuide());
    EXPECT_FALSE(global_->IsHaveTensionMin());
    EXPECT_TRUE(global_->IsHaveTensionMax());
}

}  // namespace
