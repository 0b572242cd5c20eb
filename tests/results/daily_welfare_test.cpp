// The daily welfare: five video claims with their counts and texts, the timed supply's
// countdown to noon and 18:00 read before the timed reset, the red dot, and failed videos.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Random.h"
#include "engine/core/WallClock.h"
#include "engine/ui/Button.h"
#include "results/View_每日福利.h"
#include "tests/results/RewardsFixture.h"

using namespace engine;
using Answer = AndroidNativeStandIn::Answer;

namespace {

// Runs the welfare screen inside a live engine: a test puts the wall clock and the user data in a
// known state, opens the screen, claims items by index, then checks the stored values, the labels
// and the reward popup. The user data behind U() is shared by screen and test, so a test that
// changes it while the screen is open calls 刷新领取按钮状态 before reading the labels. Time matters in
// the same way: the clock is moved first and the refresh follows. Claims that pay amounts leave a
// popup on top, which is closed before the next claim.
class DailyWelfareTest : public test::RewardsTest {
protected:
    void SetUp() override {
        // GoogleTest calls only the most derived SetUp, so the base one has to be called by hand,
        // and first, because the lines below use what it prepares.
        RewardsTest::SetUp();
        Placements({"每日福利_定时补给", "每日福利_额外能量", "每日福利_幸运红包", "每日福利_经验传授", "每日福利_黄金渔获",
                    View_每日福利::k额外能量用完上报Id});
        // The dot belongs to the test rather than to a lobby, so its active flag can be read after
        // the screen has switched it.
        dot_ = GameObject::Create("每日福利红点");
        U().SetMapId(1);
    }
    // Moves the clock to that local time of the test's day (it starts at 12:00 local, UTC+8).
    void At(int hour, int minute) {
        // The target is the current date's midnight plus the given time, and the clock is advanced
        // by the difference. From 12:00, At(11, 59) passes minus one minute and so moves the clock
        // back. The date stays the same, so a test cannot reach the next day this way.
        WallClock& clock = E().GetWallClock();
        clock.Advance(clock.Now().Date().AddHours(hour).AddMinutes(minute) - clock.Now());
    }
    // Opened as the lobby does: the red dot and the top bar handed over in the pre-open step.
    View_每日福利* Open() {
        Views().OpenView<View_每日福利>(View_每日福利::kKey, [this](View_每日福利* v) {
            if (!v) return;
            v->设置红点Obj(dot_);
            v->设置领取动画位置(bar_);
        });
        // Null lets a caller stop at an ASSERT instead of dereferencing a screen that did not
        // open.
        if (!RunUntilOpen(View_每日福利::kKey)) return nullptr;
        Wait(0.25);  // the pop-in
        return Opened<View_每日福利>(View_每日福利::kKey);
    }
    // Calls the claim itself instead of pressing the button, so the button's state does not decide
    // whether the claim runs. The two frames let the outcome arrive before it is read.
    void Claim(View_每日福利* v, int index) {
        v->每日福利领取(index);
        E().RunFrames(2);
    }
    void CloseReward() {
        Views().CloseView(View_领取收益::kKey);
        E().RunFrames(2);
    }
    // Three items are used up by a flag, extra energy by a count of zero. The golden catch is left
    // to the caller because it depends on two values, the claims left and the uses left.
    void ClaimAllButGolden() {
        U().Set每日福利_定时补给已领(true);
        U().Set每日福利_额外能量可领次数(0);
        U().Set每日福利_幸运红包已领(true);
        U().Set每日福利_经验传授已领(true);
    }

    GameObject* dot_ = nullptr;
};

TEST_F(DailyWelfareTest, TheTimedSupplyCountsDownToTheNextRefreshReadBeforeTheReset) {
    At(11, 59);
    U().Set每日福利_定时补给已领(true);
    View_每日福利* v = Open();
    ASSERT_NE(v, nullptr) << log_.Dump();
    EXPECT_EQ(Shown(v->定时补给Txt), "00:01:00") << "to 12:00 of the same day";
    EXPECT_FALSE(v->定时补给领取Btn->Interactable());
    Wait(30);
    EXPECT_EQ(Shown(v->定时补给Txt), "00:00:30") << "lowered each frame";

    At(12, 0);
    v->刷新领取按钮状态();
    EXPECT_FALSE(v->定时补给领取Btn->Interactable()) << "this refresh still shows the claim it read";
    EXPECT_FALSE(U().每日福利_定时补给已领()) << "but the noon reset has cleared it";
    v->刷新领取按钮状态();
    EXPECT_TRUE(v->定时补给领取Btn->Interactable());
    EXPECT_EQ(Shown(v->定时补给Txt), TextOf(44705));

    At(12, 30);
    // The supply is claimed at 12:30, after the noon reset, so the next refresh is at 18:00: five
    // and a half hours.
    Claim(v, View_每日福利::定时补给);
    View_领取收益* reward = RewardPopup();
    ASSERT_NE(reward, nullptr);
    EXPECT_EQ(reward->领取类型(), View_领取收益::k获得物品);
    EXPECT_EQ(reward->体力数量(), 50);
    EXPECT_EQ(Shown(v->定时补给Txt), "05:30:00") << "to 18:00 after the noon refresh";
    CloseReward();

    At(18, 30);
    v->刷新领取按钮状态();
    // Two calls are needed. The first still reads the claim made at 12:30 and then clears it; the
    // second reads the cleared flag and enables the button.
    v->刷新领取按钮状态();
    ASSERT_TRUE(v->定时补给领取Btn->Interactable()) << "the evening reset offers it again";
    Claim(v, View_每日福利::定时补给);
    // From 18:30 it is 5:30 to midnight and 12:00 more to noon, which makes 17:30.
    EXPECT_EQ(Shown(v->定时补给Txt), "17:30:00") << "after both refreshes: 12:00 of the next day";
}

TEST_F(DailyWelfareTest, ExtraEnergyCountsDownThreeClaimsThenReadsAllClaimed) {
    View_每日福利* v = Open();
    ASSERT_NE(v, nullptr);
    // The label is read before each claim, so the passes see 3, 2 and 1 left and the loop ends
    // with none.
    for (const char* shown : {"3/3", "2/3", "1/3"}) {
        EXPECT_EQ(Shown(v->额外能量Txt), shown);
        Claim(v, View_每日福利::额外能量);
        View_领取收益* reward = RewardPopup();
        ASSERT_NE(reward, nullptr) << shown;
        EXPECT_EQ(reward->体力数量(), 30) << shown;
        CloseReward();
    }
    EXPECT_EQ(Shown(v->额外能量Txt), TextOf(44707));
    EXPECT_FALSE(v->额外能量领取Btn->Interactable());
    EXPECT_EQ(U().每日福利_额外能量可领次数(), 0);
    // Three claims leave one report: it marks the count running out, not each claim.
    EXPECT_EQ(Reported(View_每日福利::k额外能量用完上报Id, AnalyzeManager::PlacementClicked), 1);
}

TEST_F(DailyWelfareTest, TheRedPacketAndLessonPayFromTheGroundsOrdinaryFishOnly) {
    // Ground 1: the best ordinary 最低售价 is 26 and 最小经验 6.5; its rare fish and kings pay
    // more and must not count.
    EXPECT_EQ(View_每日福利::红包金币(1), 130);
    // Both expected values fit five times the ground's best figure: 5 × 26 = 130 coins, and 5 ×
    // 6.5 = 32.5 experience, cut to 32.
    EXPECT_EQ(View_每日福利::传授经验(1), 32);
    // An unknown ground gives no value at all, which a caller can tell apart from a payment of
    // zero.
    EXPECT_EQ(View_每日福利::红包金币(-42), std::nullopt);

    // The 5 % diamond chance comes from the play stream: a seed whose first draw is below 5
    // and one whose first draw is not.
    auto firstDraw = [](uint64_t seed) { return RandomSource(seed).Range(0.f, 100.f); };
    // The seeds are searched for, not written down, so the test holds whatever numbers the
    // generator yields.
    uint64_t lucky = 1, plain = 1;
    while (firstDraw(lucky) >= 5) ++lucky;
    while (firstDraw(plain) < 5) ++plain;
    for (auto [seed, withDiamonds] : {std::pair{lucky, true}, std::pair{plain, false}}) {
        U().Set每日福利_幸运红包已领(false);
        View_每日福利* v = Open();
        ASSERT_NE(v, nullptr);
        // Seeded after the opening and right before the claim: a draw made in between would use up
        // the one the seed was chosen for.
        Random::Play().Seed(seed);
        Claim(v, View_每日福利::幸运红包);
        View_领取收益* reward = RewardPopup();
        ASSERT_NE(reward, nullptr);
        EXPECT_EQ(reward->金币数量(), 130);
        if (withDiamonds) {
            EXPECT_GE(reward->钻石数量(), 5);
            EXPECT_LE(reward->钻石数量(), 30);
        } else {
            EXPECT_EQ(reward->钻石数量(), 0);
        }
        EXPECT_EQ(Shown(v->幸运红包Txt), TextOf(44706));
        EXPECT_FALSE(v->幸运红包领取Btn->Interactable());
        CloseReward();
        Views().CloseView(View_每日福利::kKey);
        E().RunFrames(2);
    }

    View_每日福利* v = Open();
    Claim(v, View_每日福利::经验传授);
    View_领取收益* reward = RewardPopup();
    ASSERT_NE(reward, nullptr);
    EXPECT_EQ(reward->经验数量(), 32);
    EXPECT_EQ(reward->金币数量(), 0);
}

TEST_F(DailyWelfareTest, TheGoldenCatchWaitsForTheLandingScreensUsesToRunOut) {
    U().Set黄金渔获次数(5);
    View_每日福利* v = Open();
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(Shown(v->黄金渔获Txt), TextOf(44706));
    EXPECT_FALSE(v->黄金渔获领取Btn->Interactable()) << "uses left: not claimable, whatever claims remain";

    // With the uses at zero the label turns to the claims left. The claim then lowers those from 2
    // to 1 and puts the uses back to 5, so the item is closed again although one claim remains.
    U().Set黄金渔获次数(0);
    v->刷新领取按钮状态();
    EXPECT_EQ(Shown(v->黄金渔获Txt), "2/2");
    Claim(v, View_每日福利::黄金渔获);
    EXPECT_EQ(Message(), TextOf(44708));
    EXPECT_EQ(U().黄金渔获次数(), 5) << "set to 5";
    EXPECT_EQ(U().每日福利_黄金渔获可领次数(), 1);
    EXPECT_EQ(Shown(v->黄金渔获Txt), TextOf(44706));
    EXPECT_FALSE(Views().IsOpenedView(View_领取收益::kKey)) << "no amounts to collect";
}

TEST_F(DailyWelfareTest, TheRedDotStaysWhileNoGoldenCatchUsesRemain) {
    At(11, 0);  // before the noon refresh gives the supply back
    ClaimAllButGolden();
    U().Set每日福利_黄金渔获可领次数(0);
    U().Set黄金渔获次数(0);
    EXPECT_TRUE(View_每日福利::判断红点显示()) << "as written: on with both golden claims used";
    View_每日福利* v = Open();
    ASSERT_NE(v, nullptr);
    EXPECT_TRUE(dot_->ActiveSelf());

    U().Set黄金渔获次数(3);
    EXPECT_FALSE(View_每日福利::判断红点显示());
    // The static check only computes an answer; the dot object changes when the open screen
    // refreshes.
    v->刷新领取按钮状态();
    EXPECT_FALSE(dot_->ActiveSelf());
    U().Set每日福利_经验传授已领(false);
    EXPECT_TRUE(View_每日福利::判断红点显示());
}

TEST_F(DailyWelfareTest, AFailedOrMissingVideoChangesNothing) {
    for (auto [answer, text] : {std::pair{Answer::Fail, 44409}, std::pair{Answer::NoVideo, 44410}}) {
        Android(answer);
        View_每日福利* v = Open();
        ASSERT_NE(v, nullptr);
        // Each index below kItems is tried, so all the items go through the same failed answer.
        for (int i = 0; i < View_每日福利::kItems; ++i) {
            v->每日福利领取(i);
            EXPECT_EQ(Message(), TextOf(text)) << i;
            // Closed on each pass so that the next Message() reads the text of the next item.
            CloseMessage();
        }
        EXPECT_FALSE(U().每日福利_定时补给已领());
        EXPECT_EQ(U().每日福利_额外能量可领次数(), 3);
        EXPECT_FALSE(U().每日福利_幸运红包已领());
        EXPECT_FALSE(U().每日福利_经验传授已领());
        EXPECT_EQ(U().每日福利_黄金渔获可领次数(), 2);
        EXPECT_EQ(U().黄金渔获次数(), 0);
        EXPECT_FALSE(Views().IsOpenedView(View_领取收益::kKey));
        EXPECT_EQ(Shown(v->额外能量Txt), "3/3");
        Views().CloseView(View_每日福利::kKey);
        E().RunFrames(2);
    }
}

}  // namespace
