// The limited-time shop: the button's offer and running states with their countdown, and the
// popup whose watched video grants the right for 15 minutes and raises the landing's labels.
#include <gtest/gtest.h>

#include "engine/assets/Assets.h"
#include "engine/core/WallClock.h"
#include "results/限时商店弹窗.h"
#include "results/限时商店按钮.h"
#include "tests/results/LandingFixture.h"
#include "ui/anim/Tweening.h"

using namespace engine;

namespace {

using namespace landing_test;
using Answer = AndroidNativeStandIn::Answer;

// button_ is a prefab instance of its own under root_, apart from the 限时商店 that an opened landing
// holds in view_. The button's timing is therefore tested on button_ alone, while the popup tests
// open a landing with Open first.
class LimitedShopTest : public LandingTest {
protected:
    void SetUp() override {
        LandingTest::SetUp();
        GameObject* made = E().GetAssets().Instantiate("限时商店按钮", &root_->gameObject().GetTransform());
        ASSERT_NE(made, nullptr) << log_.Dump();
        button_ = made->GetComponent<限时商店按钮>();
        ASSERT_NE(button_, nullptr);
    }
    // Puts the wall clock on `hh:mm:00` UTC of today.
    void ClockAt(int hour, int minute) {
        // Advance takes a difference, so the target, today's UTC midnight plus the hours and
        // minutes, is measured against the present reading. From 12:00:07, ClockAt(12, 5) advances
        // 4 min 53 s and lands on 12:05:00.
        WallClock& clock = E().GetWallClock();
        const DateTime now = clock.UtcNow();
        clock.Advance(DateTime(now.Date().Ticks(), DateTimeKind::Utc).AddHours(hour).AddMinutes(minute) - now);
    }
    std::string Shown() const { return button_->剩余时间Txt->GetText(); }
    bool Visible() const { return button_->gameObject().ActiveSelf(); }

    限时商店按钮* button_ = nullptr;
};

TEST_F(LimitedShopTest, TheOfferShakesSlidesInAndHidesAtTheFirstStepAfterFifteenSeconds) {
    // Read before 显示, which moves the button 200 units to the left and slides it back within 0.35
    // s.
    const float rest = RectTransform::Of(button_->gameObject()).AnchoredPosition().x;
    button_->显示(true);
    EXPECT_TRUE(Visible());
    EXPECT_TRUE(button_->btn->Interactable());
    EXPECT_TRUE(button_->晃动trs->ActiveSelf());
    EXPECT_FALSE(button_->限时商店特效->ActiveSelf());
    EXPECT_EQ(button_->剩余时间Txt->GetColor(), Color(1, 0, 0, 1));
    EXPECT_EQ(RectTransform::Of(button_->gameObject()).AnchoredPosition().x, rest - 200);
    Wait(0.35);
    EXPECT_EQ(RectTransform::Of(button_->gameObject()).AnchoredPosition().x, rest);

    // A second showing replaces the shake rather than adding one.
    const int tweens = Tweening::ActiveCount();
    button_->显示(true);
    Wait(0.35);
    // The slide is over in both readings, so an extra shake left by the second 显示 would raise the
    // count by one.
    EXPECT_EQ(Tweening::ActiveCount(), tweens);

    // Counted from the second 显示, this ends at 0.95 s, just short of the first one-second step;
    // the next wait crosses it, and 15 - 1.0x leaves 13.9x s, shown as 00:13.
    Wait(0.6);
    EXPECT_EQ(Shown(), "") << "empty until the first step";
    Wait(0.1);
    EXPECT_EQ(Shown(), "00:13") << "15 s less the 1.0x s stepped, truncated";
    // Now 14.45 s have run, under the full 15; the 1.2 s after it reach 15.65 s, past the step
    // that hides the button.
    Wait(13.4);
    EXPECT_TRUE(Visible());
    Wait(1.2);
    EXPECT_FALSE(Visible());
}

TEST_F(LimitedShopTest, ARightGrantedAtNoonEndsAtQuarterPastAndTheRunningButtonCountsDownToIt) {
    ASSERT_NE(Open(Fish(700)), nullptr);
    限时商店弹窗* popup = view_->限时商店弹窗_.Get();
    ASSERT_NE(popup, nullptr);
    ClockAt(12, 0);
    popup->打开弹窗();
    Wait(0.25);
    EXPECT_EQ(Reported("limitedshop000000001", AnalyzeManager::PlacementShown), 1);
    EXPECT_EQ(SaleLabel(), T(43520));
    ASSERT_TRUE(Input().Press("View_Landing/限时商店弹窗/bg/看广告按钮").ok);
    E().RunFrames(3);
    EXPECT_EQ(Message(), "成功领取限时商店权限");
    EXPECT_EQ(Reported("limitedshop000000001", AnalyzeManager::PlacementClicked), 1);
    EXPECT_EQ(U().限时商店两倍结束时间().ToString(),
              DateTime(E().GetWallClock().UtcNow().Date().Ticks()).AddHours(12).AddMinutes(15).ToString());
    // The landing's after-video step: the right counts on this very landing.
    EXPECT_TRUE(view_->限时商店叠加2倍出售());
    EXPECT_EQ(SaleLabel(), "3倍出售");
    EXPECT_FALSE(view_->限时商店->提供中());
    Wait(0.3);
    EXPECT_FALSE(popup->gameObject().ActiveSelf()) << "closed after the grant";
    RunOut();
    Tap("bottom/出售按钮/btnSale");
    EXPECT_EQ(sales_, std::vector<int32_t>{3});

    // Shown running at 12:05 it counts down from ten minutes and hides after 12:15.
    ClockAt(12, 5);
    button_->显示(false);
    EXPECT_FALSE(button_->btn->Interactable());
    EXPECT_FALSE(button_->晃动trs->ActiveSelf());
    EXPECT_TRUE(button_->限时商店特效->ActiveSelf());
    EXPECT_EQ(button_->总时长(), TimeSpan::FromMinutes(15));
    Wait(1.05);
    // Ten minutes less 1.0x s is 09:58.9x, truncated to 09:58 as in the offer.
    EXPECT_EQ(Shown(), "09:58");
    ClockAt(12, 14);
    E().GetWallClock().Advance(TimeSpan::FromSeconds(55));
    button_->显示(false);
    // Five seconds of the right remain at 12:14:55, so the button is still up after 4.5 s and gone
    // after 6.2 s.
    Wait(4.5);
    EXPECT_TRUE(Visible());
    Wait(1.7);
    EXPECT_FALSE(Visible());
}

TEST_F(LimitedShopTest, AVideoThatFailedOrWasNotThereGrantsNothingAndTheOfferStays) {
    // A right that ended a minute ago: it must not count as running, and it gives a stored moment
    // that an ungranted video has to leave unchanged.
    U().Set限时商店两倍结束时间(E().GetWallClock().UtcNow().AddMinutes(-1));
    ASSERT_NE(Open(Fish(700)), nullptr);
    const DateTime before = U().限时商店两倍结束时间();
    for (auto [answer, message] : {std::pair{Answer::Fail, "广告未成功播放"}, std::pair{Answer::NoVideo, "广告未准备好，请稍后再试"}}) {
        Android(answer);
        view_->限时商店弹窗_->打开弹窗();
        Wait(0.25);
        ASSERT_TRUE(Input().Press("View_Landing/限时商店弹窗/bg/看广告按钮").ok);
        E().RunFrames(3);
        EXPECT_EQ(Message(), message);
        EXPECT_EQ(U().限时商店两倍结束时间(), before) << message;
        EXPECT_FALSE(view_->限时商店叠加2倍出售()) << message;
        EXPECT_TRUE(view_->限时商店弹窗_->gameObject().ActiveSelf()) << message;
    }
    EXPECT_EQ(SaleLabel(), T(43520));
}

}  // namespace
