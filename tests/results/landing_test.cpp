// The landing screen: the sale multipliers with golden-catch uses, the limited-time shop right
// and the video sale; the entry whose end or skip hands the catch to the state once; the ads
// after the third catch; the catch's texts and stamp; the water overlay; the shop offer's draw;
// the guide's steps.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include "engine/core/Random.h"
#include "engine/core/WallClock.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "results/Settlement_鱼标签.h"
#include "results/限时商店按钮.h"
#include "tests/results/LandingFixture.h"
#include "ui/guide/NewcomerGuide.h"

using namespace engine;

namespace {

using namespace landing_test;
using Answer = AndroidNativeStandIn::Answer;

// Checks the landing screen from its opening to the sale or the hand-over of the catch.
// LandingTest's Open shows a fish and RunOut lets the entry finish; sales and ended entries are
// recorded in sales_ and anima_. Golden uses, video sales and the shop right live in the user data
// and are read as the screen opens, so a case sets them before Open. Draws come from the play
// stream, which a test can seed and replay.
constexpr int32_t k出售 = 43520, k3倍 = 44601, k5倍 = 44602, k7倍 = 44604;

// The shop right ends `secondsAhead` after now (none: it ended a minute ago). The clock is put
// on a whole second first: the end is stored in whole seconds.
void SetBonus(Engine& e, std::optional<int> secondsAhead) {
    // At 0.4 s into a second the clock moves on by 0.6 s. Exactly on a second nothing is added;
    // without that check a whole second would be.
    const int64_t into = e.GetWallClock().UtcNow().Ticks() % TimeSpan::TicksPerSecond;
    if (into != 0) e.GetWallClock().Advance(TimeSpan(TimeSpan::TicksPerSecond - into));
    const DateTime now = e.GetWallClock().UtcNow();
    UserData::Instance().Set限时商店两倍结束时间(secondsAhead ? now.AddSeconds(*secondsAhead) : now.AddMinutes(-1));
}

TEST_F(LandingTest, TheSaleButtonSellsAtOneOrThreeWithTheShopRightAddingTwo) {
    // The sale starts at 1, or 3 with a golden use, and the right adds 2: 0 golden uses and the
    // right give 1 + 2 = 3, 2 golden uses and the right 3 + 2 = 5. The right has to run for more
    // than ten seconds, so 11 counts and 10 does not.
    const struct {
        int32_t golden;
        std::optional<int> bonus;  // seconds the right runs on after the opening
        int32_t label;
        int32_t multiplier;
    } cases[] = {
        {1, std::nullopt, k3倍, 3}, {0, 11, k3倍, 3}, {0, 10, k出售, 1}, {2, 11, k5倍, 5}, {0, std::nullopt, k出售, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "golden " << c.golden << " bonus " << (c.bonus ? *c.bonus : -1));
        U().Set黄金渔获次数(c.golden);
        SetBonus(E(), c.bonus);
        sales_.clear();
        ASSERT_NE(Open(Fish(700)), nullptr);
        EXPECT_EQ(SaleLabel(), T(c.label));
        EXPECT_EQ(view_->限时商店叠加2倍出售(), c.bonus && *c.bonus > 10);
        if (view_->限时商店叠加2倍出售()) {
            const 限时商店按钮* shop = view_->限时商店.Get();
            EXPECT_TRUE(shop->gameObject().ActiveSelf() && !shop->提供中()) << "the right's countdown shows";
            EXPECT_FALSE(shop->btn->Interactable());
        }
        EXPECT_EQ(view_->黄金出售剩余obj->ActiveSelf(), c.golden > 0);
        RunOut();
        Tap("bottom/出售按钮/btnSale");
        // The second press comes before the wait, so the button must be shut by the first press
        // and not by the sale's arrival.
        EXPECT_FALSE(Input().Press("View_Landing/bottom/出售按钮/btnSale").ok) << "one landing sells once";
        Wait(0.15);
        EXPECT_EQ(sales_, std::vector<int32_t>{c.multiplier});
        // A sale spends one golden use if there is one; max keeps the expectation at zero when
        // there was none.
        EXPECT_EQ(U().黄金渔获次数(), std::max(0, c.golden - 1));
        if (c.golden > 0) {
            EXPECT_EQ(view_->黄金出售剩余txt->GetText(), "剩余次数:" + std::to_string(c.golden - 1));
        }
        Close();
    }
    EXPECT_TRUE(log_.Has("限时商店叠加10倍出售:True"));
    EXPECT_TRUE(log_.Has("限时商店叠加10倍出售:False"));
    // Of the cases, only the one starting with one golden use goes from 1 to 0. The one starting
    // with two ends at 1 and reports nothing.
    EXPECT_EQ(Reported("goldencatch000000001", AnalyzeManager::PlacementClicked), 1)
        << "only the sale that spent the last use reports it";
}

TEST_F(LandingTest, TheVideoSaleNeedsAGradeAboveSixNoGoldenUsesAndSpendsTheCountWhenOffered) {
    // The last three cases each break one condition: grade 6 instead of 7, a golden use left, and
    // no video sales left. The right lifts the video sale from 5 to 7 in the same way as it lifts
    // the others.
    const struct {
        int32_t part;  // 700: grade 6, 800: grade 7
        int32_t golden, count;
        std::optional<int> bonus;
        Answer answer;
        bool offered;
        int32_t label;
        std::vector<int32_t> sales;
        std::string message;
    } cases[] = {
        {800, 0, 3, std::nullopt, Answer::Success, true, k5倍, {5}, ""},
        {800, 0, 3, 30, Answer::Success, true, k7倍, {7}, ""},
        {800, 0, 3, std::nullopt, Answer::Fail, true, k5倍, {}, "广告未成功播放"},
        {800, 0, 3, std::nullopt, Answer::NoVideo, true, k5倍, {}, "广告未准备好，请稍后再试"},
        {700, 0, 3, std::nullopt, Answer::Success, false, 0, {}, ""},
        {800, 1, 3, std::nullopt, Answer::Success, false, 0, {}, ""},
        {800, 0, 0, std::nullopt, Answer::Success, false, 0, {}, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "part " << c.part << " golden " << c.golden << " count " << c.count);
        Android(c.answer);
        U().Set黄金渔获次数(c.golden);
        U().Set看广告五倍出售次数(c.count);
        SetBonus(E(), c.bonus);
        sales_.clear();
        ASSERT_NE(Open(Fish(c.part)), nullptr);
        EXPECT_EQ(view_->显示看广告5倍出售按钮(), c.offered);
        // The count drops at the opening, before the button is even visible, so ignoring the offer
        // costs a sale as well.
        EXPECT_EQ(U().看广告五倍出售次数(), c.offered ? c.count - 1 : c.count) << "spent when offered";
        EXPECT_FALSE(VideoOffered()) << "it fades in during the entry";
        RunOut();
        EXPECT_EQ(VideoOffered(), c.offered);
        if (c.offered) {
            EXPECT_EQ(view_->广告5倍出售按钮txt->GetText(), T(c.label));
            Tap("bottom/btn_看广告5倍出售");
            E().RunFrames(2);
            // For a failed or unavailable video the expected list is empty: the fish is not sold.
            EXPECT_EQ(sales_, c.sales);
            if (!c.message.empty()) {
                EXPECT_EQ(Message(), c.message);
            }
            EXPECT_EQ(U().看广告五倍出售次数(), c.count - 1) << "not given back by a failed video";
        }
        Close();
    }
    // Four cases offer the video and each is tapped once, so both reports stand at four, whatever
    // the video's answer was.
    EXPECT_EQ(Reported("videosale0000000000001", AnalyzeManager::PlacementShown), 4);
    EXPECT_EQ(Reported("videosale0000000000001", AnalyzeManager::PlacementClicked), 4);
}

TEST_F(LandingTest, TheEntrysEndOrItsSkipHandsTheCatchOverOnce) {
    enum class Way { RunsOut, Skipped, SkippedAfterTheEnd, Closed };
    Entity_Fish* fish = Fish();
    // SetBoss below is called on view_ before the next opening, so the screen has to exist by
    // then.
    ASSERT_NE(Open(fish), nullptr);  // the view exists from here on
    Close();
    for (Way way : {Way::RunsOut, Way::Skipped, Way::SkippedAfterTheEnd, Way::Closed}) {
        SCOPED_TRACE(static_cast<int>(way));
        anima_.clear();
        view_->SetBoss(true);  // a badge the entry pops in from scale 0
        ASSERT_NE(Open(fish), nullptr);
        EXPECT_EQ(view_->Boss_Obj->GetTransform().LocalScale().x, 0.f);
        EXPECT_TRUE(view_->btnEndAction->Interactable());
        // Short enough to fall inside the entry, so an early hand-over would be caught.
        Wait(0.2);
        EXPECT_TRUE(anima_.empty()) << "the entry still runs";
        switch (way) {
            case Way::RunsOut: RunOut(); break;
            case Way::Skipped:
                Tap("btnEndAction");
                // After the skip the full time still passes, so an entry that kept running would
                // hand the catch over a second time.
                RunOut();
                break;
            case Way::SkippedAfterTheEnd:
                RunOut();
                // The skip button is off once the entry has ended, so the method is called
                // directly to show that it does nothing more.
                view_->EndAnima();
                break;
            case Way::Closed: Close(); break;
        }
        ASSERT_EQ(anima_.size(), 1u);
        EXPECT_EQ(anima_[0].view, view_);
        EXPECT_TRUE(anima_[0].isShowRate);
        EXPECT_EQ(anima_[0].fish, fish);
        EXPECT_FALSE(view_->btnEndAction->Interactable());
        // A landing closed halfway has still handed the catch over, but its places and badges are
        // not checked. The continue also skips the Close below, which this case has already done.
        if (way == Way::Closed) continue;
        EXPECT_EQ(view_->Boss_Obj->GetTransform().LocalScale(), (Vector3{1, 1, 1}));
        for (MyBtn* b : {view_->btnSaleTrans.Get(), view_->btnAquaTrans.Get()})
            EXPECT_EQ(b->rect().AnchoredPosition().y, b->OriPosi().y) << b->Name() << " at its place";
        EXPECT_TRUE(view_->新记录() && view_->新记录trs->gameObject().ActiveSelf()) << "a species never caught";
        Close();
        // The end and the close both lead to the hand-over, so whichever comes first has to rule
        // out the other.
        EXPECT_EQ(anima_.size(), 1u) << "closing after the end calls nothing more";
    }
}

TEST_F(LandingTest, BannerAndInterstitialComeFromTheFourthCatchButNotBesideTheVideoOffer) {
    // The interstitial may play from this moment on, so only the number of catches holds it back
    // in the loop.
    SDKManager::Instance().插屏广告可播时间 = E().GetWallClock().Now();
    for (int catchNo = 1; catchNo <= 4; ++catchNo) {
        ASSERT_NE(Open(Fish(700)), nullptr);
        // The opening itself raises the count, so the first landing already reads 1.
        EXPECT_EQ(U().钓鱼成功次数(), catchNo);
        EXPECT_EQ(NativeCalls("ShowBanner"), catchNo == 4 ? 1 : 0) << catchNo;
        EXPECT_EQ(NativeCalls("ShowInterstitial"), catchNo == 4 ? 1 : 0) << catchNo;
        Close();
    }
    EXPECT_EQ(NativeCalls("HideBanner"), 4) << "closing closes the banner";
    ASSERT_NE(Open(Fish(800)), nullptr);
    EXPECT_TRUE(view_->显示看广告5倍出售按钮());
    // Native calls add up over the test: this is still the one from the fourth catch.
    EXPECT_EQ(NativeCalls("ShowBanner"), 1) << "no banner beside the video offer";
}

TEST_F(LandingTest, TheCatchShowsItsWeightLengthStampAndWorth) {
    // Grams become kilograms and both sizes are rounded to one decimal, halves upward: 1.25 reads
    // 1.3 and 7.25 reads 7.3. Both are exact in binary, so rounding halves to even would give 1.2
    // and 7.2. Values that are not finite read 0.0, and scores past the top grade keep the last
    // stamp.
    const struct {
        int32_t part;
        float grams, cm;
        int32_t diamonds;
        bool owned;
        const char* weight;
        const char* length;
        const char* stamp;
    } cases[] = {
        {199, 1250, 42.f, 0, false, "1.3 KG", "42.0 CM", "grade_stamp_0"},
        {800, 999, 7.25f, 3, true, "1.0 KG", "7.3 CM", "grade_stamp_7"},
        {1000, 52000, 180.f, 0, false, "52.0 KG", "180.0 CM", "grade_stamp_9"},  // 3000: one past SSS
        {2000, NAN, INFINITY, 0, false, "0.0 KG", "0.0 CM", "grade_stamp_9"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.part);
        ASSERT_NE(Open(Fish(c.part, c.grams, c.cm, 37, c.diamonds, 12), c.owned), nullptr);
        EXPECT_EQ(view_->鱼名txt->GetText(), row_->名称);
        EXPECT_EQ(view_->重量txt->GetText(), c.weight);
        EXPECT_EQ(view_->长度txt->GetText(), c.length);
        EXPECT_EQ(view_->评分img->SpriteName(), c.stamp);
        EXPECT_EQ(view_->售卖金币txt->GetText(), "37");
        EXPECT_EQ(view_->获得经验txt->GetText(), "12");
        EXPECT_EQ(view_->钻石obj->ActiveSelf(), c.diamonds > 0);
        EXPECT_EQ(view_->已拥有obj->ActiveSelf(), c.owned);
        EXPECT_EQ(view_->未拥有obj->ActiveSelf(), !c.owned);
        Close();
    }
    // The index is held within the list at both ends, and an empty list gives null, as there is
    // nothing to point at.
    EXPECT_EQ(*View_Landing::评分Sprite({"a", "b"}, -1), "a");
    EXPECT_EQ(*View_Landing::评分Sprite({"a", "b"}, 9), "b") << "a short list never reads past its end";
    EXPECT_EQ(View_Landing::评分Sprite({}, 3), nullptr);
}

TEST_F(LandingTest, TheWaterOverlayFadesAfterTwoSecondsAndFollowsTheTripsEvent) {
    bool tripSaw = false;
    // Set before the opening, so the landing has to add its listener to this one and not replace
    // it.
    water_.event = [&tripSaw](bool, bool) { tripSaw = true; };
    ASSERT_NE(Open(Fish()), nullptr);
    CanvasGroup* overlay = view_->waterFade.Get();
    EXPECT_TRUE(overlay->gameObject().ActiveSelf());
    Wait(1.9);
    EXPECT_EQ(overlay->Alpha(), 1.f);
    // 4.2 s in all: two seconds at full strength, then the fade, which ends by switching the
    // object off.
    Wait(2.3);
    EXPECT_FALSE(overlay->gameObject().ActiveSelf());

    // The event brings the overlay back at full strength even after a finished fade.
    water_.event(true, false);
    EXPECT_TRUE(tripSaw) << "the trip's own listener still hears it";
    EXPECT_TRUE(overlay->gameObject().ActiveSelf());
    EXPECT_EQ(overlay->Alpha(), 1.f);
    Close();
    tripSaw = false;
    // Closing must take away the landing's listener alone, so the trip's one still answers.
    water_.event(true, false);
    EXPECT_TRUE(tripSaw);
    EXPECT_FALSE(overlay->gameObject().ActiveSelf()) << "a closed landing no longer listens";
}

// The offer decides what the player is offered: the play stream draws it, so a seed replays it.
TEST_F(LandingTest, TheShopOfferIsAFivePercentDrawOfThePlayStreamAndNeverBesideTheRight) {
    Random::Play().Seed(777);
    // A second generator with the same seed runs beside the play stream. They stay in step only
    // while each opening takes exactly one draw from it, whether or not the offer comes.
    RandomSource replay(777);
    int offers = 0;
    for (int i = 0; i < 120; ++i) {
        ASSERT_NE(Open(Fish(700)), nullptr);
        const bool expected = replay.Range(0, 100) < 5;
        const 限时商店按钮* shop = view_->限时商店.Get();
        // ASSERT, because after one mismatch the two streams would be out of step and the later
        // passes would tell nothing.
        ASSERT_EQ(shop->gameObject().ActiveSelf(), expected) << i;
        if (expected) {
            EXPECT_TRUE(shop->提供中());
            EXPECT_TRUE(shop->btn->Interactable());
        }
        offers += expected;
        Close();
    }
    // 120 openings at 5 % give about 6 offers; the bounds are wide and only rule out none at all
    // or far too many.
    EXPECT_GT(offers, 0);
    EXPECT_LT(offers, 20);

    SetBonus(E(), 60);
    // At 5 % about 3 offers would be expected in 60 openings, so none at all points to the rule
    // and not to luck.
    for (int i = 0; i < 60; ++i) {
        ASSERT_NE(Open(Fish(700)), nullptr);
        // Asks whether it is offering, not whether it is visible, because the same button shows
        // the countdown of a running right.
        EXPECT_FALSE(view_->限时商店->提供中()) << i;
        Close();
    }
}

// The landing's steps of the newcomer guide: the shipped step test counts every step done, so
// the fixture stands in one with the last step open.
TEST_F(LandingTest, WhileTheGuideRunsOnlyNextShowsAndAStepPointsAtItsLayerUntilTapped) {
    // Each step but 23 counts as done, which is what keeps the guide running when the landing
    // opens.
    NewcomerGuide::Instance().SetStepTest([](int32_t id) { return id != 23; });
    ASSERT_NE(Open(Fish()), nullptr);
    EXPECT_FALSE(view_->btnSaleTrans->gameObject().ActiveSelf());
    EXPECT_FALSE(view_->btnAquaTrans->gameObject().ActiveSelf());
    ASSERT_TRUE(view_->btn_Next->gameObject().ActiveSelf());
    RunOut();

    // The task stays open while the guide's click layer is up and finishes once that layer is
    // closed by a tap.
    Task<> step = view_->TouristResultNew(1);
    ASSERT_TRUE(E().RunUntil([this] { return Views().IsOpenedView("ViewClickGuide"); }, 5));
    EXPECT_TRUE(view_->评分星级cav->OverrideSorting()) << "the grade stars above the mask";
    EXPECT_TRUE(view_->textShow->gameObject().ActiveSelf());
    EXPECT_EQ(view_->textShow->GetText(), T(43097));
    EXPECT_FALSE(step.IsDone());
    ASSERT_TRUE(Input().Press("ViewClickGuide/closeBtn").ok);
    E().RunFrames(2);
    EXPECT_TRUE(step.IsDone() && step.Succeeded());
    // The stars go back to their normal sorting, or they would stay above whatever opens next.
    EXPECT_FALSE(view_->评分星级cav->OverrideSorting());
    EXPECT_FALSE(view_->textShow->gameObject().ActiveSelf());
    EXPECT_TRUE(log_.Has("result touristId_Click:1"));

    Tap("bottom/btn_Next");
    // The next button reports once and hides itself, so it cannot be tapped twice.
    EXPECT_EQ(guideNexts_, 1);
    EXPECT_FALSE(view_->btn_Next->gameObject().ActiveSelf());
}

}  // namespace

TEST_F(LandingTest, TheFishsTagsStampInWithTheEntry) {
    Entity_Fish* fish = Fish();
    // Tags are bits in one integer: the two are joined with OR, and the casts are there to do that
    // on the underlying numbers.
    fish->标签 = static_cast<鱼标签>(static_cast<int32_t>(鱼标签::大型) | static_cast<int32_t>(鱼标签::高速));
    ASSERT_NE(Open(fish), nullptr);
    ASSERT_NE(view_->鱼标签显示.Get(), nullptr);
    EXPECT_FALSE(view_->鱼标签显示->gameObject().ActiveSelf()) << "hidden until its step";
    // The combined value is split into its single tags again, already at the opening and before
    // they are visible.
    EXPECT_EQ(view_->鱼标签显示->标签s(), (std::vector<鱼标签>{鱼标签::大型, 鱼标签::高速}));
    RunOut();
    EXPECT_TRUE(view_->鱼标签显示->gameObject().ActiveSelf());
}
