// The tide treasure draw: the table read at its bounds, the first-ever draw's bait, draws
// from the play stream paid through the reward popup, the interstitial on opening, the count
// and its texts, and failed videos.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Random.h"
#include "engine/ui/Button.h"
#include "results/View_潮汐秘宝抽奖.h"
#include "tests/results/RewardsFixture.h"

using namespace engine;
using Answer = AndroidNativeStandIn::Answer;
using Reward = View_潮汐秘宝抽奖::Reward;

namespace {

// Tests set the remaining draws, the claimed flag or the ad answer first, then open the view,
// press its draw button and compare the user data with the texts on screen. The view, the red dot
// object and the reward popup are all driven by that shared user data, so state set after opening
// may not show in the texts. A draw ends either in the bait, in a reward popup, or in a message
// that leaves the count alone.
class TideTreasureTest : public test::RewardsTest {
protected:
    static constexpr const char* kDraw = "View_潮汐秘宝抽奖/bg/抽取Btn";

    void SetUp() override {
        RewardsTest::SetUp();
        Placements({View_潮汐秘宝抽奖::k视频广告上报Id, View_潮汐秘宝抽奖::k最后一次上报Id});
        dot_ = GameObject::Create("潮汐秘宝红点");
    }
    View_潮汐秘宝抽奖* Open() {
        // The red dot is handed over in the open callback, which also has to cope with a null
        // view. A view that does not open in time comes back as null, so callers assert the result
        // before using it.
        Views().OpenView<View_潮汐秘宝抽奖>(
            View_潮汐秘宝抽奖::kKey, [this](View_潮汐秘宝抽奖* v) {
                if (v) v->设置红点Obj(dot_);
            },
            ViewGroup::Overlay, View_潮汐秘宝Data{});
        if (!RunUntilOpen(View_潮汐秘宝抽奖::kKey)) return nullptr;
        return Opened<View_潮汐秘宝抽奖>(View_潮汐秘宝抽奖::kKey);
    }
    void Draw() {
        Tap(kDraw);
        E().RunFrames(3);
    }

    GameObject* dot_ = nullptr;
};

TEST_F(TideTreasureTest, TheTableTakesTheFirstBoundNotBelowR) {
    // Reward fields run gold, experience, stamina, diamonds. Bounds are inclusive: 1 still gives 8
    // diamonds while 1.001 falls to the next row with 5, and 85 gives 200 gold while 85.5 gives
    // 100.
    const struct {
        float r;
        Reward reward;
    } cases[] = {
        {0, {0, 0, 0, 8}},        {1, {0, 0, 0, 8}},       {1.001f, {0, 0, 0, 5}}, {6, {0, 0, 0, 2}},
        {10, {0, 0, 50, 0}},      {16, {0, 0, 20, 0}},     {24, {0, 0, 10, 0}},    {33, {0, 300, 0, 0}},
        {44, {0, 200, 0, 0}},     {57, {0, 100, 0, 0}},    {71, {300, 0, 0, 0}},   {85, {200, 0, 0, 0}},
        {85.5f, {100, 0, 0, 0}},  {100, {100, 0, 0, 0}},
    };
    for (const auto& c : cases) EXPECT_EQ(View_潮汐秘宝抽奖::奖励(c.r), c.reward) << c.r;
}

TEST_F(TideTreasureTest, TheFirstDrawEverGivesTheBaitAndSpendsADraw) {
    View_潮汐秘宝抽奖* v = Open();
    ASSERT_NE(v, nullptr) << log_.Dump();
    EXPECT_EQ(Shown(v->可抽奖次数txt), "今日可抽取 5/5");
    EXPECT_EQ(Shown(v->抽取BtnTxt), "抽取");
    EXPECT_TRUE(dot_->ActiveSelf());
    // The bait's starting state must be 0, or the 1 expected after the draw would prove nothing.
    ASSERT_EQ(U().渔具状态(6005), 0);

    Draw();
    EXPECT_EQ(U().渔具状态(6005), 1);
    EXPECT_TRUE(U().潮汐秘宝领取过());
    EXPECT_EQ(U().潮汐秘宝剩余次数(), 4);
    EXPECT_EQ(Shown(v->可抽奖次数txt), "今日可抽取 4/5");
    EXPECT_TRUE(v->获得鱼饵弹窗obj->ActiveSelf());
    // Gives a reward popup time to appear, so its absence is not merely a matter of looking too
    // early.
    Wait(0.5);
    EXPECT_FALSE(Views().IsOpenedView(View_领取收益::kKey)) << "the bait is the whole reward";
}

TEST_F(TideTreasureTest, LaterDrawsComeFromThePlayStreamAndUseTheLastDrawOfTheDay) {
    // With the flag set, the bait branch is skipped and the draw goes to the table. Two draws are
    // left so that the second seed spends the last one.
    U().Set潮汐秘宝领取过(true);
    U().Set潮汐秘宝剩余次数(2);
    View_潮汐秘宝抽奖* v = Open();
    ASSERT_NE(v, nullptr);
    for (uint64_t seed : {7u, 8u}) {
        Random::Play().Seed(seed);
        // A separate source with the same seed predicts the first number of the play stream. This
        // holds only while nothing else draws from that stream between the seeding and the press.
        const Reward expected = View_潮汐秘宝抽奖::奖励(RandomSource(seed).Range(0.f, 100.f));
        Draw();
        View_领取收益* reward = RewardPopup();
        ASSERT_NE(reward, nullptr) << seed;
        EXPECT_EQ(reward->领取类型(), View_领取收益::k获得物品);
        EXPECT_EQ((Reward{reward->金币数量(), reward->经验数量(), reward->体力数量(), reward->钻石数量()}), expected) << seed;
        // Closed before the next seed, so that the popup found then belongs to the second draw.
        Views().CloseView(View_领取收益::kKey);
        E().RunFrames(2);
    }
    EXPECT_EQ(U().潮汐秘宝剩余次数(), 0);
    // Two draws were made but one report is expected: this placement counts only the draw that
    // empties the day's count.
    EXPECT_EQ(Reported(View_潮汐秘宝抽奖::k最后一次上报Id, AnalyzeManager::PlacementClicked), 1);
    EXPECT_EQ(Shown(v->抽取BtnTxt), "已完成");
    EXPECT_EQ(Shown(v->可抽奖次数txt), "今日可抽取 0/5");
    EXPECT_FALSE(v->抽取Btn->Interactable());
    EXPECT_FALSE(dot_->ActiveSelf());
    EXPECT_FALSE(View_潮汐秘宝抽奖::判断红点显示());
}

TEST_F(TideTreasureTest, WithNoDrawsLeftAPressAsksForNoVideo) {
    Android(Answer::Success);
    U().Set潮汐秘宝剩余次数(0);
    View_潮汐秘宝抽奖* v = Open();
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(Shown(v->抽取BtnTxt), "已完成");
    // Called directly because the button is not interactable at zero draws; the method needs its
    // own guard. The first-draw bait is still unclaimed here, and that must not get past the guard
    // either.
    v->看广告抽奖();
    E().RunFrames(3);
    EXPECT_EQ(NativeCalls("ShowVideo"), 0);
    EXPECT_EQ(Reported(View_潮汐秘宝抽奖::k视频广告上报Id, AnalyzeManager::PlacementClicked), 0);
    EXPECT_FALSE(U().潮汐秘宝领取过());
}

TEST_F(TideTreasureTest, AFailedOrMissingVideoSpendsNoDraw) {
    // Both answers run against the same user data, so the second pass also shows that the first
    // left the count at 5 and the bait unclaimed.
    for (auto [answer, text] : {std::pair{Answer::Fail, 44409}, std::pair{Answer::NoVideo, 44410}}) {
        Android(answer);
        ASSERT_NE(Open(), nullptr);
        Draw();
        EXPECT_EQ(Message(), TextOf(text));
        CloseMessage();
        EXPECT_EQ(U().潮汐秘宝剩余次数(), 5) << text;
        EXPECT_FALSE(U().潮汐秘宝领取过()) << text;
        EXPECT_EQ(U().渔具状态(6005), 0) << text;
        Views().CloseView(View_潮汐秘宝抽奖::kKey);
        E().RunFrames(2);
    }
}

TEST_F(TideTreasureTest, OpeningShowsAnInterstitialAndTheNoticeShowsTheTable) {
    Android(Answer::Success);
    SDKManager::Instance().插屏广告可播时间 = DateTime::MinValue();  // past the first 3 minutes of the run
    ASSERT_NE(Open(), nullptr);
    EXPECT_EQ(NativeCalls("ShowInterstitial"), 1);

    Tap("View_潮汐秘宝抽奖/bg/概率Btn");
    // Fatal on failure, since the lookup below dereferences the notice without a check.
    ASSERT_TRUE(RunUntilOpen(View_潮汐秘宝抽奖::kProbabilityKey));
    const std::string notice =
        GameObject::FindByName(View_潮汐秘宝抽奖::kProbabilityKey)->Find("Pad/text_Word")->GetComponent<Text>()->GetText();
    // Each percentage is the width of a table row: 100 experience covers 44 to 57, hence 13%, and
    // 100 gold covers 85 to 100, hence 15%. A changed bound must change the notice too.
    for (const char* row : {"8钻石：1%", "50体力：4%", "100经验：13%", "100金币：15%"})
        EXPECT_NE(notice.find(row), std::string::npos) << row;
    Tap(std::string(View_潮汐秘宝抽奖::kProbabilityKey) + "/Pad/button_Middle");
    E().RunFrames(2);
    EXPECT_FALSE(Views().IsOpenedView(View_潮汐秘宝抽奖::kProbabilityKey));
}

}  // namespace
