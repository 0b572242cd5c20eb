// The small widgets of the fight screen: the danger text and its blink, the self-hiding
// picture and badge, the drag arrows with their success mark, and the continue popup.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/RunFlags.h"
#include "tests/ui/WidgetFixture.h"
#include "tests/ui/view/ViewFixture.h"
#include "trip/DragSkill.h"
#include "trip/InGameInfo.h"
#include "trip/ShowJerkScu.h"
#include "trip/TextBig.h"
#include "trip/TextDang.h"
#include "trip/View_Continue.h"

using namespace engine;

namespace {

using HudTest = test::WidgetTest;

// Drives the fight screen's widgets on the test clock and reads back colour, alpha, scale and
// active flags just before and just after each expected change. The blink function is first pinned
// to a table and then serves as the reference for the danger text and the big picture. Some
// behaviour hangs on shared flags in RunFlags and InGameInfo, which the tests set before the call
// that reads or turns them. The popup at the end goes through the view manager, which needs frames
// to open and close it.
TEST(BlinkTest, ATriangleWaveWithAPeriodOfTwoOverSpeed) {
    // At speed 5 a period is 2 / 5 = 0.4 s: up to 1 at 0.2 and back to 0 at 0.4. The last case
    // lies 25 periods on, 10.1 = 25 × 0.4 + 0.1, and must give the same 0.5 as 0.1.
    const struct {
        double t;
        float b;
    } cases[] = {{0, 0}, {0.1, 0.5f}, {0.2, 1}, {0.3, 0.5f}, {0.4, 0}, {0.5, 0.5f}, {0.6, 1}, {10.1, 0.5f}};
    for (const auto& c : cases) EXPECT_NEAR(TextDang::Blink(5, c.t), c.b, 1e-4) << "t " << c.t;
}

TEST_F(HudTest, TheDangerTextTurnsRedBlinksWhileDangerousAndGrowsForTheRelease) {
    GameObject* g = Node("TextDang", {300, 80});
    Text* text = g->AddComponent<Text>();
    // Neither white nor opaque, so the change to white on the first frame is visible.
    text->SetColor(Color(0, 1, 0, 0.2f));
    TextDang* dang = g->AddComponent<TextDang>();
    E().Step();
    EXPECT_EQ(text->GetColor(), Color::white()) << "white once it starts";

    dang->设置危险(true);
    EXPECT_EQ(text->GetColor(), Color(1, 0, 0, 1));
    // Marking the text dangerous only colours it; the blink also needs the shared flag that is set
    // after these frames.
    E().RunFrames(5);
    EXPECT_EQ(text->Alpha(), 1) << "no blink while the fish is not in danger";
    RunFlags::Instance().isDangerous = true;
    float low = 1, high = 0;
    // Each frame is compared with the wave at the current time. The extremes are tracked too, so
    // an alpha that hardly moved would fail.
    for (int i = 0; i < 30; ++i) {
        E().Step();
        EXPECT_NEAR(text->Alpha(), TextDang::Blink(5, Time::TimeSinceStart()), 1e-5);
        low = std::min(low, text->Alpha());
        high = std::max(high, text->Alpha());
    }
    EXPECT_LT(low, 0.1f);
    EXPECT_GT(high, 0.9f);
    // The flag is cleared before the text returns to white, since white includes an alpha of 1,
    // which a running blink would change.
    RunFlags::Instance().isDangerous = false;
    dang->设置危险(false);
    EXPECT_EQ(text->GetColor(), Color::white());

    dang->ToLarge();
    // The overshoot lasts only a few frames, so the largest scale is tracked on the way; the final
    // scale alone would not show it.
    float peak = 0;
    for (int i = 0; i < 20; ++i) {
        E().Step();
        peak = std::max(peak, g->GetTransform().LocalScale().x);
    }
    EXPECT_GT(peak, 2.5f) << "the back ease overshoots";
    EXPECT_NEAR(g->GetTransform().LocalScale().x, 2.5f, 1e-3);
    // The way from 2.5 back to 1 takes 0.4 s: at 0.2 s the text must still be visibly large, at
    // 0.45 s it must have arrived.
    dang->ToNormal(0.4f);
    Wait(0.2);
    EXPECT_GT(g->GetTransform().LocalScale().x, 1.05f);
    Wait(0.25);
    EXPECT_NEAR(g->GetTransform().LocalScale().x, 1, 1e-3);
}

TEST_F(HudTest, TheBigPictureBlinksAndHidesItselfAfterOneAndAHalfSecondsEachTimeItShows) {
    GameObject* g = Node("TextBig");
    Image* image = g->AddComponent<Image>();
    image->SetColor(Color(0.2f, 0.4f, 0.6f, 1));
    g->AddComponent<TextBig>();
    // The second round proves that activation restarts the timer. The checks fall at 0.75, 1.35
    // and 1.55 s after each showing, the last two on either side of 1.5 s.
    for (int shown = 0; shown < 2; ++shown) {
        g->SetActive(true);
        Wait(0.75);
        EXPECT_NEAR(image->Alpha(), TextDang::Blink(5, Time::TimeSinceStart()), 1e-5);
        EXPECT_FLOAT_EQ(image->GetColor().g, 0.4f) << "only the alpha blinks";
        Wait(0.6);
        EXPECT_TRUE(g->ActiveSelf());
        Wait(0.2);
        EXPECT_FALSE(g->ActiveSelf()) << "showing " << shown;
    }
}

TEST_F(HudTest, TheBadgeShowsForItsCloseTimeEachTimeItIsShown) {
    GameObject* g = Node("JerkScu");
    // Set before the first frame runs. The checks at 0.45 and 0.55 s enclose this time.
    g->AddComponent<ShowJerkScu>()->closeTime = 0.5f;
    for (int shown = 0; shown < 2; ++shown) {
        g->SetActive(true);
        Wait(0.45);
        EXPECT_TRUE(g->ActiveSelf());
        Wait(0.1);
        EXPECT_FALSE(g->ActiveSelf()) << "showing " << shown;
    }
}

// Builds the drag prompt from plain nodes and assigns the widget's fields by hand, as no prefab is
// loaded to bind them.
class DragSkillTest : public test::WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        root_ = Node("DragSkill", {900, 200});
        left_ = Node("左箭头", {100, 100}, root_);
        right_ = Node("右箭头", {100, 100}, root_);
        mark_ = Node("goodMark", {100, 100}, root_);
        // Hidden at first, so that a visible mark can only come from ShowGoodMark.
        mark_->SetActive(false);
        drag_ = root_->AddComponent<DragSkill>();
        drag_->左箭头 = left_;
        drag_->右箭头 = right_;
        drag_->goodMark = mark_;
    }
    GameObject *root_ = nullptr, *left_ = nullptr, *right_ = nullptr, *mark_ = nullptr;
    DragSkill* drag_ = nullptr;
};

TEST_F(DragSkillTest, TheArrowOfThePromptedSideShowsAndTheJerkFlagsTurn) {
    drag_->ResetDrag();
    EXPECT_FALSE(left_->ActiveSelf());
    EXPECT_FALSE(right_->ActiveSelf());
    // The root is switched off and both flags are set to the opposite of what is expected, so the
    // prompt has to change all three itself.
    root_->SetActive(false);
    InGameInfo::m_bStartJerk() = true;
    InGameInfo::m_bRodJerkTime() = false;
    drag_->ShowDragDir(true);
    EXPECT_TRUE(root_->ActiveSelf());
    EXPECT_TRUE(left_->ActiveSelf());
    EXPECT_FALSE(right_->ActiveSelf());
    EXPECT_FALSE(InGameInfo::m_bStartJerk());
    EXPECT_TRUE(InGameInfo::m_bRodJerkTime());
    drag_->ShowDragDir(false);
    EXPECT_FALSE(left_->ActiveSelf());
    EXPECT_TRUE(right_->ActiveSelf());
    drag_->ResetDrag();
    EXPECT_FALSE(right_->ActiveSelf());
}

TEST_F(DragSkillTest, TheSuccessMarkHidesOneSecondAfterTheLastSuccess) {
    drag_->ShowGoodMark();
    EXPECT_TRUE(mark_->ActiveSelf());
    // The second success comes at 0.6 s. At 1.2 s the first timer would have run out at 1.0, but
    // the second has run only 0.6; at 1.7 s it has run 1.1 and the mark is gone.
    Wait(0.6);
    drag_->ShowGoodMark();
    Wait(0.6);
    EXPECT_TRUE(mark_->ActiveSelf()) << "the first mark's timer must not hide the second";
    Wait(0.5);
    EXPECT_FALSE(mark_->ActiveSelf());
}

using ContinueTest = test::ViewTest;

TEST_F(ContinueTest, TheContinuePopupOpensByNameInFrontOfTheViewsBelowIt) {
    Views().OpenView<View_Continue>("View_Continue");
    ASSERT_TRUE(RunUntilOpen("View_Continue")) << log_.Dump();
    View_Continue* view = Opened<View_Continue>("View_Continue");
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->GetOrder(), 4);
    // Fatal, because the lines below dereference the new guide.
    ASSERT_TRUE(view->guide && view->guideNew);
    EXPECT_GE(view->guideNew->GetTransform().ChildCount(), 2) << "the fishing state writes the second child's text";
    EXPECT_NE(view->guideNew->GetTransform().GetChild(1).gameObject().GetComponent<Text>(), nullptr);
    // Closing is not immediate, so the view is polled for up to 5 s.
    Views().CloseView("View_Continue");
    EXPECT_TRUE(E().RunUntil([&] { return !Views().IsOpenedView("View_Continue"); }, 5));
}

}  // namespace
