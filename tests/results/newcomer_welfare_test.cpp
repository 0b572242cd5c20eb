// The newcomer welfare on a UTC+8 clock: joining at 05:00 local opens day 1 at once (the
// unlock times are local midnights compared as universal moments), the count before each
// video decides the payment, and the covers, texts and red dot follow.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/WallClock.h"
#include "results/View_新手福利.h"
#include "tests/results/RewardsFixture.h"

using namespace engine;
using Answer = AndroidNativeStandIn::Answer;

namespace {

// Each successful video, the joining one included, adds to one count, 首充福利广告次数, and each third one
// pays a day: at 3, 6 and 9. Joining already supplies the first, so day 1 needs two taps more
// while days 2 and 3 need three.
class NewcomerWelfareTest : public test::RewardsTest {
protected:
    void SetUp() override {
        RewardsTest::SetUp();
        Placements({View_新手福利::k广告上报Id});
        // 2026-12-30 21:00 UTC: 05:00 local on 2026-12-31 at UTC+8.
        ASSERT_EQ(E().GetWallClock().UtcOffsetMinutes(), 480);
        // The fixture's clock stands at 04:00 UTC, noon local, on 2026-12-30; 17 hours more give
        // 21:00 UTC, which is already the next day locally.
        E().GetWallClock().Advance(TimeSpan::FromHours(17));
        ASSERT_EQ(E().GetWallClock().Now().Hour(), 5);
        dot_ = GameObject::Create("首充福利红点");
    }
    // Opened as the lobby state does: Overlay group, its record, the red dot in the pre-open step.
    View_新手福利* Open() {
        View_新手福利Data data{[this] { ++backs_; }, nullptr};
        // The dot is handed over before the view opens, so the state set on opening already
        // reaches it; the callback tolerates a null view.
        Views().OpenView<View_新手福利>(
            View_新手福利::kKey, [this](View_新手福利* v) {
                if (v) v->设置红点Obj(dot_);
            },
            ViewGroup::Overlay, data);
        if (!RunUntilOpen(View_新手福利::kKey)) return nullptr;
        return Opened<View_新手福利>(View_新手福利::kKey);
    }
    // One video through the control a player would press for it.
    void Watch(const std::string& control) {
        Tap("View_新手福利/" + control);
        E().RunFrames(3);
    }
    void WatchForDay(int day) {
        static const char* kGroups[] = {"第一天", "第二天", "第三天"};
        // day runs from 1 to 3 and indexes the array as day - 1; another value would read outside
        // it.
        Watch(std::string("bg/") + kGroups[day - 1] + "/广告领取Obj");
    }
    void CloseTackle() {
        Wait(0.25);  // its pop-in
        Tap("View_新手福利/领取装备/bg/关闭按钮");
        Wait(0.3);
    }
    // The same cover stands for a day not yet open and for one already paid; only its text, read
    // by Cover, tells the two apart.
    bool Covered(View_新手福利* v, int day) { return v->按钮组(day).不可领取Obj->ActiveSelf(); }
    std::string Cover(View_新手福利* v, int day) { return Shown(v->按钮组(day).不可领取txt); }
    std::string Progress(View_新手福利* v) { return Shown(v->按钮组(1).广告次数txt); }

    GameObject* dot_ = nullptr;
    int backs_ = 0;
};

TEST_F(NewcomerWelfareTest, JoiningAtFiveInTheMorningOpensDayOneAndTheThirdVideoPaysIt) {
    Android(Answer::Success);
    U().设置渔具状态(2003, true);  // bought and equipped before the event
    View_新手福利* v = Open();
    ASSERT_NE(v, nullptr) << log_.Dump();
    EXPECT_TRUE(v->参加活动提示obj->ActiveSelf());

    Watch("参加活动提示/参加活动Btn");
    EXPECT_EQ(U().首充福利广告次数(), 1);
    EXPECT_EQ(Message(), "成功参加首充福利活动");
    CloseMessage();
    EXPECT_FALSE(v->参加活动提示obj->ActiveSelf());
    // Local midnights of 12-31, 01-01 and 01-02, as universal moments.
    EXPECT_EQ(U().第一天首充福利可领时间(), DateTime(2026, 12, 30, 16, 0, 0, DateTimeKind::Utc));
    EXPECT_EQ(U().第二天首充福利可领时间(), DateTime(2026, 12, 31, 16, 0, 0, DateTimeKind::Utc));
    EXPECT_EQ(U().第三天首充福利可领时间(), DateTime(2027, 1, 1, 16, 0, 0, DateTimeKind::Utc));
    // The clock reads 21:00 UTC on 12-30, five hours past the first unlock at 16:00 UTC. Comparing
    // the local midnight, 12-31 00:00, with the UTC reading unconverted would keep day 1 shut for
    // three more hours.
    EXPECT_FALSE(Covered(v, 1)) << "day 1 is open on the joining day: " << Cover(v, 1);
    EXPECT_TRUE(Covered(v, 2));
    EXPECT_EQ(Cover(v, 2), "未到领取时间");
    EXPECT_EQ(Progress(v), "领取(1/3)");
    EXPECT_TRUE(dot_->ActiveSelf());
    EXPECT_EQ(U().渔具状态(5003), 0) << "the joining video alone pays nothing";

    WatchForDay(1);
    EXPECT_EQ(Message(), "广告播放成功");
    CloseMessage();
    EXPECT_EQ(Progress(v), "领取(2/3)");

    WatchForDay(1);
    for (int32_t id : {5003, 6003}) EXPECT_EQ(U().渔具状态(id), 1) << id;
    // State 1 is owned and 2 is owned and equipped; paying tackle the player already has must not
    // lower 2 to 1.
    EXPECT_EQ(U().渔具状态(2003), 2) << "owned and equipped stays equipped";
    EXPECT_TRUE(U().首充福利第一天领取过了());
    EXPECT_TRUE(v->领取装备obj->ActiveSelf());
    EXPECT_TRUE(v->第一天装备obj->ActiveSelf());
    EXPECT_FALSE(v->第二天装备obj->ActiveSelf());
    // The stored count is 3, and the text shows the place within the current set of three, so it
    // starts again at 0.
    EXPECT_EQ(Progress(v), "领取(0/3)");
    EXPECT_EQ(Cover(v, 1), "已领取");
    EXPECT_FALSE(dot_->ActiveSelf()) << "day 2 is not open yet";
    EXPECT_TRUE(View_新手福利::判断是否显示首充福利按钮());

    // Past the covers, a video for the locked day 2 is not asked for.
    E().GetDevice().Native().ClearCalls();
    // Called directly since the cover takes the tap; the recorded calls were cleared just before,
    // so zero means this call asked for no video, and the count stays at 3.
    v->看广告参加活动();
    E().RunFrames(3);
    EXPECT_EQ(NativeCalls("ShowVideo"), 0);
    EXPECT_EQ(U().首充福利广告次数(), 3);
}

TEST_F(NewcomerWelfareTest, DayTwoPaysTackleAndDayThreeItemsThroughTheRewardPopup) {
    View_新手福利* v = Open();
    ASSERT_NE(v, nullptr);
    Watch("参加活动提示/参加活动Btn");
    CloseMessage();
    WatchForDay(1);
    CloseMessage();
    WatchForDay(1);
    CloseTackle();
    EXPECT_FALSE(v->领取装备obj->ActiveSelf());

    // 05:00 plus 19 hours is the second unlock time, 2026-12-31 16:00 UTC. The clock jump is
    // followed by an explicit refresh, which brings covers and dot up to date.
    E().GetWallClock().Advance(TimeSpan::FromHours(19));  // 00:00 local on day 2
    v->刷新按钮组状态();
    EXPECT_FALSE(Covered(v, 2));
    EXPECT_TRUE(dot_->ActiveSelf());
    for (int i = 0; i < 3; ++i) {
        WatchForDay(2);
        CloseMessage();
    }
    for (int32_t id : {1003, 3003, 4003}) EXPECT_EQ(U().渔具状态(id), 1) << id;
    EXPECT_TRUE(v->第二天装备obj->ActiveSelf());
    EXPECT_EQ(Cover(v, 2), "已领取");
    CloseTackle();

    E().GetWallClock().Advance(TimeSpan::FromDays(1));
    v->刷新按钮组状态();
    for (int i = 0; i < 3; ++i) {
        WatchForDay(3);
        // The third video leads to the reward popup that RewardPopup fetches next, so a message is
        // closed after the first two only.
        if (i < 2) CloseMessage();
    }
    View_领取收益* reward = RewardPopup();
    ASSERT_NE(reward, nullptr);
    EXPECT_EQ(reward->领取类型(), View_领取收益::k获得物品) << "items received, not exhibition income";
    EXPECT_EQ(reward->金币数量(), 5000);
    EXPECT_EQ(reward->经验数量(), 0);
    EXPECT_EQ(reward->体力数量(), 100);
    EXPECT_EQ(reward->钻石数量(), 28);
    EXPECT_TRUE(U().首充福利第三天领取过了());
    EXPECT_FALSE(View_新手福利::判断是否显示首充福利按钮()) << "the lobby's welfare button goes";
    EXPECT_FALSE(View_新手福利::判断红点显示());
}

TEST_F(NewcomerWelfareTest, AFailedOrMissingVideoLeavesTheCount) {
    for (auto [answer, text] : {std::pair{Answer::Fail, 44409}, std::pair{Answer::NoVideo, 44410}}) {
        Android(answer);
        View_新手福利* v = Open();
        ASSERT_NE(v, nullptr);
        Watch("参加活动提示/参加活动Btn");
        EXPECT_EQ(Message(), TextOf(text));
        CloseMessage();
        EXPECT_EQ(U().首充福利广告次数(), 0);
        EXPECT_TRUE(v->参加活动提示obj->ActiveSelf());
        Views().CloseView(View_新手福利::kKey);
        E().RunFrames(2);
    }
}

}  // namespace
