// Sound and agreement, the newcomer guide, rating, promotion and the account keys.
#include <gtest/gtest.h>

#include "tests/data/PlayerFixture.h"

using namespace engine;
using playertest::Counter;

namespace {

// The base set-up comes first, then Run starts the game with default options, so each test begins
// with a loaded player.
class SettingsKeysTest : public playertest::PlayerTest {
protected:
    void SetUp() override {
        PlayerTest::SetUp();
        Run();
    }
};

TEST_F(SettingsKeysTest, SoundAgreementAndVerificationSwitches) {
    EXPECT_FALSE(U().IsAgree()) << "no entry: not agreed yet";
    U().SetIsAgree(true);
    EXPECT_EQ(S().GetInt("IsAgree"), 1);
    EXPECT_TRUE(U().IsAgree());
    U().SetIsAgree(false);
    EXPECT_EQ(S().GetInt("IsAgree"), 0);
    // The entry is not read as "anything but zero": with 2 stored, Mute still answers false.
    S().SetInt("Mute", 2);
    EXPECT_FALSE(U().Mute());
    U().SetMute(true);
    EXPECT_TRUE(U().Mute());

    // Writing true over true does nothing; the entry shows whether a write happened.
    ASSERT_FALSE(U().AntiAddiction());
    U().SetAntiAddiction(true);
    EXPECT_EQ(S().GetInt("AntiAddiction"), 1);
    // The 5 is a marker put behind the setter's back. The flag in memory is still true, so setting
    // true again returns without writing; a second write would have put 1 there.
    S().SetInt("AntiAddiction", 5);
    U().SetAntiAddiction(true);
    EXPECT_EQ(S().GetInt("AntiAddiction"), 5) << "not written again";
    U().SetAntiAddiction(false);
    EXPECT_EQ(S().GetInt("AntiAddiction"), 0);
    U().SetIs18Plus(true);
    EXPECT_TRUE(U().Is18Plus());
    EXPECT_EQ(S().GetInt("Is18Plus"), 1);

    U().SetRated(true);
    U().SetRateReceived(true);
    EXPECT_EQ(S().GetInt("Rated"), 1);
    EXPECT_EQ(S().GetInt("rateReceived"), 1);
    // These flags live in memory and are filled from their settings entries during a load, so
    // loading again shows that the entries hold the values.
    LoadPlayer();
    EXPECT_TRUE(U().Rated() && U().RateReceived() && U().Is18Plus()) << "loaded at load";
    EXPECT_FALSE(U().AntiAddiction());
}

TEST_F(SettingsKeysTest, GuideMarksAndTheirReset) {
    Counter<int32_t> done(U().newGuideCompleteAction);
    int32_t step = -1;
    {
        // The listener's lambda refers to the local variable step and stays subscribed only within
        // these braces; the counter above keeps counting for the whole test.
        playertest::Listening<int32_t> listening(U().newGuideCompleteAction, [&](int32_t s) { step = s; });
        U().CompleteTouristInfoNew(7, true);
    }
    EXPECT_EQ(S().GetInt("NewTouristInfo_7"), 1);
    EXPECT_EQ(step, 7);
    EXPECT_EQ(done.count, 1);
    EXPECT_TRUE(U().IsTouristInfoCompleteNew(3)) << "every step counts as complete";

    U().SetSkip(1);
    S().DeleteKey("Skip");
    EXPECT_EQ(U().Skip(), 1) << "the cache answers without the entry";
    // One result mark and, above, step 7 and Skip are set to 1, so the reset has real values to
    // turn back and does not merely create entries.
    S().SetInt("NewTouristResultInfo_2", 1);

    UserData::ResetPlayerGuid();
    int written = 0;
    // The 30 rounds cover NewTouristInfo_0 to _23 and then NewTouristResultInfo_0 to _5; i = 24
    // gives result key 0. Reading with the default -1 separates a written zero from an entry that
    // is not there. Skip is added after the loop, which makes 31.
    for (int i = 0; i < 30; ++i) {
        const std::string key = i < 24 ? Str("NewTouristInfo_", i) : Str("NewTouristResultInfo_", i - 24);
        written += S().HasKey(key) && S().GetInt(key, -1) == 0;
    }
    written += S().HasKey("Skip") && S().GetInt("Skip", -1) == 0;
    EXPECT_EQ(written, 31);
    // These two keys are the first ones past each range, so the reset must not have created them.
    EXPECT_FALSE(S().HasKey("NewTouristInfo_24"));
    EXPECT_FALSE(S().HasKey("NewTouristResultInfo_6"));
    // The cached 1 has to go as well: a reset that changed the entry alone would still read 1
    // here.
    EXPECT_EQ(U().Skip(), 0);

    for (const char* flag : {"跳过新手引导", "大厅引导完成", "游戏引导完成", "弹出过首次标签介绍"})
        EXPECT_FALSE(U().获取玩家Bool数据(flag)) << flag;
    U().Set大厅引导完成(true);
    EXPECT_TRUE(U().大厅引导完成());
}

TEST_F(SettingsKeysTest, TheRatingCountBelongsToItsDate) {
    EXPECT_EQ(U().TodayRateCount(), 0);
    U().SetTodayRateCount(3);
    EXPECT_EQ(S().GetInt("TodayRateCount_2026-12-30"), 3);
    S().DeleteKey("TodayRateCount_2026-12-30");
    EXPECT_EQ(U().TodayRateCount(), 3) << "the cache of the day answers without the entry";

    Clock().Advance(TimeSpan::FromHours(12));  // past midnight, still running
    EXPECT_EQ(U().TodayRateCount(), 0) << "yesterday's count does not carry over";
    // The date is part of the key, so this creates a second entry and the count of the 30th is not
    // touched.
    U().SetTodayRateCount(1);
    EXPECT_EQ(S().GetInt("TodayRateCount_2026-12-31"), 1);

    const int64_t now = Clock().Now().Ticks();
    EXPECT_EQ(U().LastRateTime(), now) << "never written: now";
    Clock().Advance(TimeSpan::FromHours(1));
    EXPECT_EQ(U().LastRateTime(), now) << "cached";
    // A write replaces the cached time at once. The entry is kept as text, which has room for a
    // 64-bit tick count.
    U().SetLastRateTime(42);
    EXPECT_EQ(S().GetString("LastRateTime"), "42");
    EXPECT_EQ(U().LastRateTime(), 42);
}

TEST_F(SettingsKeysTest, PromotionsCountPerDay) {
    EXPECT_EQ(U().ToPromoteURL(), UserData::DefaultPromoteURL);
    EXPECT_NE(U().ToPromoteURL().find("/fish/qc/520s/index.html?appid=qcfish&source=wmbt&sourcechannel=appstore"),
              std::string::npos);
    U().SetToPromoteURL("https://example.org/other");
    EXPECT_EQ(U().ToPromoteURL(), "https://example.org/other");

    // No day has been stored yet, so the next question meets a new day and drops this 4 to zero.
    // Asking therefore changes state, and the order of the two checks below matters.
    U().Set_toPromoteCount(4);
    EXPECT_TRUE(U().CanToPromoteURL()) << "a new day";
    EXPECT_EQ(U()._toPromoteCount(), 0) << "the count starts again";
    // Five calls bring the count to 5, which still allows a promotion; the sixth brings it to 6
    // and ends them for the day.
    for (int i = 0; i < 5; ++i) U().SetCanToPromoteURL(true);
    // The entry holds the day's midnight, not the moment of the call, so calls on one day store
    // the same text.
    EXPECT_EQ(S().GetString("CanToPromoteURLKey"), "12/30/2026 12:00:00 AM");
    EXPECT_TRUE(U().CanToPromoteURL()) << "five shown";
    EXPECT_TRUE(U().ToPromoteTotalCount());
    U().SetCanToPromoteURL(true);
    EXPECT_FALSE(U().CanToPromoteURL()) << "six shown";
    // Passing false does not count as shown: the count stays at 6.
    U().SetCanToPromoteURL(false);
    EXPECT_EQ(U()._toPromoteCount(), 6);
    Clock().Advance(TimeSpan::FromDays(1));
    EXPECT_TRUE(U().CanToPromoteURL());

    EXPECT_FALSE(U().isClickedPromoteCard(3));
    U().ClickPromoteCard(3);
    EXPECT_TRUE(U().isClickedPromoteCard(3));
}

TEST_F(SettingsKeysTest, AccountValuesAndTheNickname) {
    EXPECT_EQ(U().用户昵称(), "");
    // Other document reads store their default on first use; this one must leave the document as
    // it was.
    EXPECT_FALSE(U().Document().contains("用户昵称")) << "a read stores nothing";
    U().Set用户昵称("老王");
    EXPECT_EQ(U().用户昵称(), "老王");

    U().SetSessionKey("k1");
    // With the entry gone the cached key answers; once an entry exists again, as with k2 below,
    // the entry wins over the cache.
    S().DeleteKey("SessionKey");
    EXPECT_EQ(U().SessionKey(), "k1");
    S().SetString("SessionKey", "k2");
    EXPECT_EQ(U().SessionKey(), "k2");
    U().SetUserId("u-1");
    EXPECT_EQ(U().UserId(), "u-1");
    EXPECT_NE(U().UserId(), U().OpenId()) << "its own entry";
    U().SetAnti_PI("pi");
    EXPECT_EQ(S().GetString("Anti_PI_Key"), "pi");
    U().SetCertificationAward(2);
    EXPECT_EQ(U().CertificationAward(), 2);
}

TEST_F(SettingsKeysTest, AccountValuesNeverReachTheLog) {
    const char* secrets[] = {"SECRET-SESSION", "SECRET-PI", "SECRET-USER", "SECRET-OPEN"};
    log_.Clear();
    U().SetSessionKey(secrets[0]);
    U().SetAnti_PI(secrets[1]);
    U().SetUserId(secrets[2]);
    U().SetOpenId(secrets[3]);
    (void)U().SessionKey();
    (void)U().Anti_PI();
    (void)U().UserId();
    (void)U().OpenId();
    // A load that meets an unreadable copy holding them, and saves.
    S().SetString(UserData::DocumentKey, Str(R"({"SessionKey":")", secrets[0], R"(","OpenId":")", secrets[3], "\","));
    // The text stored above stops after a comma, without its closing brace, so parsing fails and
    // the path for an unreadable copy runs with two of the secrets in its hands.
    engine::Task<> load = U().加载玩家数据();
    E().RunUntil([&] { return load.IsDone(); }, 10);
    ASSERT_TRUE(load.Succeeded());
    U().保存玩家本地数据();
    U().保存玩家远程数据();
    E().RunFor(1);
    // An empty log would let the loop below pass without checking anything.
    ASSERT_FALSE(log_.Lines().empty());
    for (const LogLine& line : log_.Lines())
        for (const char* secret : secrets) EXPECT_EQ(line.text.find(secret), std::string::npos) << line.text;
}

}  // namespace
