// A document and the settings written by one run of the game and read by the next keep every
// value of the player's state.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "tests/data/PlayerFixture.h"
#include "trip/Entity_Fish.h"

using namespace engine;
using playertest::Local;

namespace {

class RoundTripTest : public playertest::PlayerTest {};

// The instants are fixed numbers, so the expected values do not depend on the clock of either run.
// This one and the next lie 3,600 seconds apart; with different values, two time entries that were
// swapped on the way would fail the comparison.
const DateTime kOffline = DateTime::FromUnixSeconds(1'790'000'000);
const DateTime kDoubleEnd = DateTime::FromUnixSeconds(1'790'003'600);
// The three times are 100,000 seconds apart, so a mix-up between the first, second and third day
// shows as a wrong value.
const DateTime kWelfare[3] = {DateTime::FromUnixSeconds(1'790'100'000), DateTime::FromUnixSeconds(1'790'200'000),
                              DateTime::FromUnixSeconds(1'790'300'000)};
const DateTime kEnergyStamp = DateTime::FromUnixSeconds(1'798'600'000);

TEST_F(RoundTripTest, EveryValueSurvivesTheNextStart) {
    RunOptions o;
    o.localStart = Local(8);
    // The same options object serves both runs, so the persistent setting also holds for the
    // second Run, which has to find what the first one stored.
    o.persistent = true;
    Run(o);
    UserData& u = U();
    // Currencies, experience, energy.
    u.SetCoinCount(9'007'199'254'740'993);
    u.SetDiamondCount(321);
    u.SetExp(650);
    u.SetplayerLevel(4);
    u.SetHook(17);
    u.Set上次改变体力时间(kEnergyStamp);
    u.SetShellCount(44);
    u.SetCoinPropCount(1);
    u.SetEXPPropCount(2);
    u.SetBigFishPropCount(3);
    u.SetCurrencyGodInShop(0, 1000);
    u.SetCurrencyGodInShop(1, 20);
    u.SetCurrencyGodInShop(2, 5);
    // Tackle.
    u.设置渔具状态(1002, true);
    // Releasing 1001 after equipping 1002 leaves one rod equipped. The state numbers checked later
    // follow from these calls: true reads back as 2 and false as 1.
    u.设置渔具状态(1001, false);
    u.设置体验渔具状态(2005, true);
    // The trial of 2005 set above counts only while trials are left, so this number must be above
    // zero for 体验渔具中 to answer true in the next run.
    u.Set高级渔具套装剩余体验次数(2);
    // Grounds, statistics, caught fish.
    u.SetMapId(9);
    u.Set钓鱼次数(31);
    u.Set完美甩杆次数(7);
    u.Set钓鱼成功次数(25);
    u.Set抓获鱼王次数(3);
    u.Set抓获稀有鱼王次数(1);
    u.Set下次钓鱼锁定的鱼ID(2101);
    u.SetIsChangeMap(1);
    u.SetLastFishingResoult(false);
    // In both records the seventh value is the sum of the three before it: 300 + 250 + 200 = 750
    // here and 900 + 950 + 990 = 2840 below. The fractions are exact in binary, so an equality
    // check after the trip through text is fair.
    已钓的鱼信息类 carp{101, 1.25f, 30.5f, 300, 250, 200, 750, 1};
    已钓的鱼信息类 king{2101, 13.5f, 118.25f, 900, 950, 990, 2840, 1};
    u.添加钓过的鱼信息(carp);
    u.添加钓过的鱼信息(king);
    // The count is changed on the entry in the map, which is then handed to 更新钓过的鱼信息. The local
    // king still says 1 and is brought to 2 before the comparison at the end.
    u.钓过的鱼dic.at(2101).钓鱼次数 = 2;
    u.更新钓过的鱼信息(u.钓过的鱼dic.at(2101));
    // Aquarium.
    auto kept = std::make_shared<水族馆鱼信息类>(水族馆鱼信息类{渔场地图区域::太平洋, 1109, 钓鱼评级::A, 66.5f, 4.25f, 900, 2});
    u.设置水族箱最大鱼数(渔场地图区域::太平洋, 7);
    // The test holds its own shared pointer to this fish, so the expected value is still there
    // after the first run has ended.
    u.AddAquariumFishInfos(渔场地图区域::太平洋, kept);
    // Archive.
    GameObject* go = GameObject::Create("fish");
    Entity_Fish* fish = go->AddComponent<Entity_Fish>();
    // RecordFishAchieve takes a fish component, so one is built with just a table row and a
    // length. The page of fish 101 must then show one catch and a greatest length of 31.5, which a
    // float holds exactly.
    fish->table_Fish = R().GetFishTableFromFishId(101);
    fish->长度 = 31.5f;
    u.RecordFishAchieve(*fish);
    u.SetChangeArchive(true);
    // Daily counters and times (the reset at 08:00 has run; these are the day's spending).
    u.Set每日福利_定时补给已领(true);
    u.Set每日福利_额外能量可领次数(1);
    u.Set每日福利_幸运红包已领(true);
    u.Set每日福利_经验传授已领(true);
    // A stored zero has to come back as zero and must not be taken for an absent entry that gets a
    // default.
    u.Set每日福利_黄金渔获可领次数(0);
    u.Set快速收益可领次数(1);
    u.Set潮汐秘宝剩余次数(4);
    u.Set潮汐秘宝领取过(true);
    u.Set水族馆今日已展览(true);
    u.Set黄金渔获次数(2);
    u.Set黄金鱼饵次数(5);
    u.Set高级渔具套装的可看广告次数(2);
    u.Set看广告五倍出售次数(1);
    u.Set看广告免费扩展水族馆格次数(4);
    u.Set上次离线的时间(kOffline);
    u.Set限时商店两倍结束时间(kDoubleEnd);
    u.Set首充福利广告次数(3);
    u.Set第一天首充福利可领时间(kWelfare[0]);
    u.Set第二天首充福利可领时间(kWelfare[1]);
    u.Set第三天首充福利可领时间(kWelfare[2]);
    u.Set首充福利第一天领取过了(true);
    u.Set首充福利第二天领取过了(true);
    u.Set首充福利第三天领取过了(false);
    // Read before the save and compared after the restart: a daily reset in the second run would
    // replace this time.
    const DateTime firstLogin = u.今日首次登录时间();
    // Settings, guide, rating, promotion, account.
    u.SetMute(true);
    u.SetIsAgree(true);
    u.SetSkip(1);
    u.CompleteTouristInfoNew(5, true);
    u.Set跳过新手引导(true);
    u.Set大厅引导完成(true);
    u.Set游戏引导完成(true);
    u.Set弹出过首次标签介绍(true);
    u.Set用户昵称("老王 & 鱼");
    u.SetAntiAddiction(true);
    u.SetIs18Plus(true);
    u.SetAnti_PI("pi-value");
    u.SetCertificationAward(1);
    u.SetUserId("user-9");
    u.SetSessionKey("session-9");
    u.SetTodayRateCount(2);
    // The value is far beyond the 32-bit limit of 2,147,483,647, so every step between the setter
    // and the second run must keep 64 bits.
    u.SetLastRateTime(638'000'000'000'000'000);
    u.SetRated(true);
    u.SetRateReceived(true);
    u.SetCanToPromoteURL(true);
    // Each call with true adds one to the count, so the two calls give the 2 expected below.
    u.SetCanToPromoteURL(true);
    u.ClickPromoteCard(4);
    // Everything after this point reads what this save wrote, so a failed save ends the test here.
    ASSERT_TRUE(u.保存玩家本地数据());

    // Half an hour later on the same day. On another day the daily reset would run and the
    // counters compared below would no longer hold the values set above.
    o.localStart = Local(8, 30);
    Run(o);
    // The player data is fetched again, so the checks read the state of the second run and not the
    // reference taken in the first.
    UserData& v = U();
    // This is 2^53 + 1, the first whole number a double cannot hold. A path through floating point
    // would return 9,007,199,254,740,992.
    EXPECT_EQ(v.CoinCount(), 9'007'199'254'740'993);
    EXPECT_EQ(v.DiamondCount(), 321);
    EXPECT_EQ(v.Exp(), 650);
    EXPECT_EQ(v.playerLevel(), 4);
    EXPECT_EQ(v.Hook(), 17);
    EXPECT_EQ(v.上次改变体力时间(), kEnergyStamp);
    EXPECT_EQ(v.ShellCount(), 44);
    EXPECT_EQ(v.CoinPropCount(), 1);
    EXPECT_EQ(v.EXPPropCount(), 2);
    EXPECT_EQ(v.BigFishPropCount(), 3);
    EXPECT_EQ(v.getCurrencyGodInShop(0), 1000);
    EXPECT_EQ(v.getCurrencyGodInShop(1), 20);
    EXPECT_EQ(v.getCurrencyGodInShop(2), 5);

    EXPECT_EQ(v.渔具状态(1002), 2);
    EXPECT_EQ(v.渔具状态(1001), 1);
    EXPECT_TRUE(v.体验渔具中(2005));
    EXPECT_EQ(v.高级渔具套装剩余体验次数(), 2);
    EXPECT_EQ(v.装备的渔具().at(渔具类别::鱼竿)->ID, 1002);

    EXPECT_EQ(v.MapId(), 9);
    EXPECT_EQ(v.钓鱼次数(), 31);
    EXPECT_EQ(v.完美甩杆次数(), 7);
    EXPECT_EQ(v.钓鱼成功次数(), 25);
    EXPECT_EQ(v.抓获鱼王次数(), 3);
    EXPECT_EQ(v.抓获稀有鱼王次数(), 1);
    EXPECT_EQ(v.下次钓鱼锁定的鱼ID(), 2101);
    EXPECT_EQ(v.IsChangeMap(), 1);
    // The setter takes a bool, but the getter answers with text.
    EXPECT_EQ(v.LastFishingResoult(), "false");
    ASSERT_EQ(v.钓过的鱼dic.size(), 2u);
    EXPECT_EQ(v.钓过的鱼dic.at(101), carp);
    king.钓鱼次数 = 2;
    EXPECT_EQ(v.钓过的鱼dic.at(2101), king);

    EXPECT_EQ(v.获取水族箱最大鱼数(渔场地图区域::太平洋), 7);
    ASSERT_EQ(v.水族馆鱼Dic.at(渔场地图区域::太平洋).size(), 1u);
    // The second run builds its own fish object, so the pointed-to values are compared; the two
    // pointers would differ.
    EXPECT_EQ(*v.水族馆鱼Dic.at(渔场地图区域::太平洋)[0], *kept);

    UserData::FishBook page = v.GetFishBookInfoByFishId(101);
    ASSERT_TRUE(page);
    EXPECT_EQ(page->archives.at(0).count, 1);
    EXPECT_DOUBLE_EQ(page->archives.at(0).maxLength, 31.5);
    EXPECT_TRUE(v.ChangeArchive());

    EXPECT_TRUE(v.每日福利_定时补给已领());
    EXPECT_EQ(v.每日福利_额外能量可领次数(), 1);
    EXPECT_TRUE(v.每日福利_幸运红包已领());
    EXPECT_TRUE(v.每日福利_经验传授已领());
    EXPECT_EQ(v.每日福利_黄金渔获可领次数(), 0);
    EXPECT_EQ(v.快速收益可领次数(), 1);
    EXPECT_EQ(v.潮汐秘宝剩余次数(), 4);
    EXPECT_TRUE(v.潮汐秘宝领取过());
    EXPECT_TRUE(v.水族馆今日已展览());
    EXPECT_EQ(v.黄金渔获次数(), 2);
    EXPECT_EQ(v.黄金鱼饵次数(), 5);
    EXPECT_EQ(v.高级渔具套装的可看广告次数(), 2);
    EXPECT_EQ(v.看广告五倍出售次数(), 1);
    EXPECT_EQ(v.看广告免费扩展水族馆格次数(), 4);
    EXPECT_EQ(v.上次离线的时间(), kOffline);
    EXPECT_EQ(v.限时商店两倍结束时间(), kDoubleEnd);
    EXPECT_EQ(v.首充福利广告次数(), 3);
    EXPECT_EQ(v.第一天首充福利可领时间(), kWelfare[0]);
    EXPECT_EQ(v.第二天首充福利可领时间(), kWelfare[1]);
    EXPECT_EQ(v.第三天首充福利可领时间(), kWelfare[2]);
    EXPECT_TRUE(v.首充福利第一天领取过了());
    EXPECT_TRUE(v.首充福利第二天领取过了());
    EXPECT_FALSE(v.首充福利第三天领取过了());
    EXPECT_EQ(v.今日首次登录时间(), firstLogin) << "the same day: no reset";
    EXPECT_EQ(v.上次重置的天数(), Local(8).DayOfYear());

    EXPECT_TRUE(v.Mute());
    EXPECT_TRUE(v.IsAgree());
    EXPECT_EQ(v.Skip(), 1);
    // The entry is read directly because IsTouristInfoCompleteNew answers true even for steps that
    // were not marked and would prove nothing.
    EXPECT_EQ(S().GetInt("NewTouristInfo_5"), 1);
    EXPECT_TRUE(v.跳过新手引导());
    EXPECT_TRUE(v.大厅引导完成());
    EXPECT_TRUE(v.游戏引导完成());
    EXPECT_TRUE(v.弹出过首次标签介绍());
    EXPECT_EQ(v.用户昵称(), "老王 & 鱼");
    EXPECT_TRUE(v.AntiAddiction());
    EXPECT_TRUE(v.Is18Plus());
    EXPECT_EQ(v.Anti_PI(), "pi-value");
    EXPECT_EQ(v.CertificationAward(), 1);
    EXPECT_EQ(v.UserId(), "user-9");
    EXPECT_EQ(v.SessionKey(), "session-9");
    EXPECT_EQ(v.OpenId(), "player-7");
    EXPECT_EQ(v.TodayRateCount(), 2);
    EXPECT_EQ(v.LastRateTime(), 638'000'000'000'000'000);
    EXPECT_TRUE(v.Rated());
    EXPECT_TRUE(v.RateReceived());
    // The count is read before and after CanToPromoteURL, because that call starts the count again
    // when it meets a new day.
    EXPECT_EQ(v._toPromoteCount(), 2);
    EXPECT_TRUE(v.CanToPromoteURL());
    EXPECT_EQ(v._toPromoteCount(), 2) << "the same day keeps the count";
    EXPECT_TRUE(v.isClickedPromoteCard(4));
}

}  // namespace
