// The global mask's four modes, its progress bar and toast timing, and the loading screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "data/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "tests/ui/view/ViewFixture.h"
#include "ui/view/View_GlobalMask.h"
#include "ui/view/View_Loading.h"

using namespace engine;

namespace {

// Opens the global mask and the loading screen through the view manager and checks what they show
// at chosen moments. The type of the open data picks the mask's mode, so OpenMask takes it as a
// std::any, runs until the view is open and returns the live view, and CloseMask ends that open
// before the next one starts. Progress plays the source of a progress report: the view listens
// through the interface while the test fires the same event. The timing checks depend on the order
// of the runs, since each run adds to the time already spent in that open.
struct Progress : IProgressEvent {
    Event<float> event;
    Event<float>& progressEvent() override { return event; }
};

class MaskTest : public test::ViewTest {
protected:
    // The empty default opens the plain mask, which blocks touches and shows nothing.
    View_GlobalMask& OpenMask(std::any data = {}) {
        Views().OpenView<View_GlobalMask>("View_GlobalMask", nullptr, ViewGroup::Top, std::move(data));
        EXPECT_TRUE(RunUntilOpen("View_GlobalMask")) << log_.Dump();
        return *Opened<View_GlobalMask>("View_GlobalMask");
    }
    void CloseMask() {
        Views().CloseView("View_GlobalMask");
        E().RunFrames(2);
    }
    // Reads the object's own active flag, not its parents', and a null reference counts as hidden.
    static bool Shown(GameObject* g) { return g && g->ActiveSelf(); }
    template <class C>
    static bool Shown(const Ref<C>& c) { return c && c->gameObject().ActiveSelf(); }
};

TEST_F(MaskTest, EachOpenShowsOnlyTheElementsOfItsKind) {
    View_GlobalMask& plain = OpenMask();
    // Taken once and read again after later opens, so the test relies on a closed mask being kept
    // and reused.
    Image& mask = *plain.maskImage;
    EXPECT_EQ(mask.GetColor(), (Color{0, 0, 0, 0})) << "fully transparent";
    EXPECT_TRUE(mask.RaycastTarget() && mask.Enabled()) << "and still blocking touches";
    // Fails if even one of the three is shown.
    EXPECT_FALSE(Shown(plain.slider_Progress) || Shown(plain.loadingAnim.Get()) || Shown(plain.toast));
    CloseMask();

    View_GlobalMask& loading = OpenMask(View_GlobalMaskLoading{});
    EXPECT_TRUE(Shown(loading.loadingAnim.Get()));
    EXPECT_FLOAT_EQ(mask.GetColor().a, 0) << "faded in from 0";
    // By 0.4 s the alpha must be at 0.6 to within 1e-4, so a fade still under way would fail here.
    E().RunFor(0.4);
    EXPECT_NEAR(mask.GetColor().a, 0.6f, 1e-4);
    CloseMask();

    // The test keeps its own share of the source so that it can count the listeners after the view
    // has closed.
    auto holder = std::make_shared<Progress>();
    View_GlobalMask& progress = OpenMask(View_GlobalMaskDataProgress{holder, "loading_bg"});
    EXPECT_EQ(mask.GetColor(), Color::white());
    EXPECT_EQ(mask.SpriteName(), "loading_bg");
    EXPECT_TRUE(Shown(progress.slider_Progress));
    EXPECT_FALSE(Shown(progress.loadingAnim.Get())) << "the loading mode's animation is gone";
    CloseMask();
    EXPECT_EQ(holder->event.ListenerCount(), 0) << "the handler leaves with the close";

    View_GlobalMask& toast = OpenMask(View_GlobalMaskToast{"已保存", 2});
    EXPECT_TRUE(Shown(toast.toast));
    EXPECT_EQ(toast.toast->gameObject().GetComponentInChildren<Text>(true)->GetText(), "已保存");
    EXPECT_FALSE(Shown(toast.slider_Progress));
    // This is the same Image that held "loading_bg" one open earlier, so a mode has to reset what
    // another one set.
    EXPECT_EQ(mask.SpriteName(), "") << "the sprite of the progress mode is cleared";
}

TEST_F(MaskTest, TheBarChasesTheLatestReportAndNeverGoesBack) {
    auto holder = std::make_shared<Progress>();
    View_GlobalMask& m = OpenMask(View_GlobalMaskDataProgress{holder, ""});
    Slider& bar = *m.slider_Progress;
    EXPECT_FLOAT_EQ(bar.Value(), 0);
    holder->event.Invoke(0.5f);
    // The report of 0.5 is still ahead after 0.5 s, so the speed sets the value: 0.5 * 0.6 = 0.3.
    E().RunFor(0.5);
    EXPECT_NEAR(bar.Value(), 0.3f, 0.02f) << "0.6 of its length per second";
    // The bar must be past 0.3 for the next report to be a lower one, and still below 0.45 so that
    // the last report has a way to go.
    ASSERT_TRUE(E().RunUntil([&] { return bar.Value() >= 0.4f; }, 2));
    float reached = bar.Value();
    holder->event.Invoke(0.3f);  // lower than the bar
    E().RunFor(1);
    EXPECT_FLOAT_EQ(bar.Value(), reached) << "a lower report leaves the bar where it is";
    // NaN compares false with every number, so an ordering check alone does not sort it out; it
    // must be logged and leave later reports working.
    holder->event.Invoke(std::nanf(""));
    EXPECT_TRUE(log_.Contains("progress report that is not a number"));
    holder->event.Invoke(0.45f);
    // One second would carry the bar 0.6 further, and it needs less than 0.1 s to reach 0.45, so
    // the rest of the run proves that it stops there.
    E().RunFor(1);
    EXPECT_FLOAT_EQ(bar.Value(), 0.45f) << "and never passes the report";
}

TEST_F(MaskTest, AToastFadesInWaitsFadesOutAndClosesItself) {
    // The hold is the toast's time less 0.65 s, the 0.25 s fade in plus the 0.4 s fade out: 2
    // gives 1.35, 0.3 would give -0.35 and 1000 would give 999.35.
    EXPECT_FLOAT_EQ(View_GlobalMask::ToastHoldSeconds(0.3f), 0) << "the hold is clamped at 0";
    EXPECT_FLOAT_EQ(View_GlobalMask::ToastHoldSeconds(1000), 100) << "and at 100";
    EXPECT_FLOAT_EQ(View_GlobalMask::ToastHoldSeconds(2), 1.35f);

    View_GlobalMask& quick = OpenMask(View_GlobalMaskToast{"a", 0.3f});
    CanvasGroup& group = *quick.toast;
    EXPECT_FLOAT_EQ(group.Alpha(), 0);
    float highest = 0;
    // The condition never holds, so this runs the full 0.3 s and serves to sample the alpha along
    // the way.
    E().RunUntil([&] {
        highest = std::max(highest, group.Alpha());
        return false;
    }, 0.3);
    EXPECT_NEAR(highest, 1, 0.02f) << "faded in over 0.25 s, then out at once";
    // Now 0.55 s in, short of the 0.65 s total; the next run makes it 0.75 s.
    E().RunFor(0.25);
    EXPECT_TRUE(Views().IsOpenedView("View_GlobalMask")) << "still fading out";
    E().RunFor(0.2);
    EXPECT_FALSE(Views().IsOpenedView("View_GlobalMask")) << "closed after 0.25 + 0.4 s";

    OpenMask(View_GlobalMaskToast{"b", 1000});
    // The whole toast takes 0.25 + 100 + 0.4 = 100.65 s, so 100.5 s falls just before its end and
    // 100.8 s just after.
    E().RunFor(100.5);
    EXPECT_TRUE(Views().IsOpenedView("View_GlobalMask"));
    E().RunFor(0.3);
    EXPECT_FALSE(Views().IsOpenedView("View_GlobalMask")) << "held 100 s at most";
}

TEST_F(MaskTest, AToastClosedEarlyDoesNotCloseTheNextMask) {
    // Left alone, this toast would close its view 1 s after opening. The next mask opens under the
    // same key, so a leftover close would hit it within the 2 s run.
    OpenMask(View_GlobalMaskToast{"a", 1});
    CloseMask();
    OpenMask();
    E().RunFor(2);
    EXPECT_TRUE(Views().IsOpenedView("View_GlobalMask"));
}

TEST_F(MaskTest, TheLoadingScreenAdvancesPerMessageToAFullBar) {
    // The config must be loaded before ShowMessage can find the row of an id.
    Task<> texts = Resources::Instance().RunLoadConfig(nullptr);
    ASSERT_TRUE(E().RunUntil([&] { return texts.IsDone(); }, 30)) << log_.Dump();
    Views().OpenView<View_Loading>("View_Loading", nullptr, ViewGroup::Top);
    ASSERT_TRUE(RunUntilOpen("View_Loading")) << log_.Dump();
    View_Loading& loading = *Opened<View_Loading>("View_Loading");
    Slider& bar = *loading.加载slider;
    EXPECT_FALSE(bar.gameObject().ActiveSelf()) << "the bar starts hidden";
    EXPECT_EQ(loading.加载text->GetText(), "0.0%");
    EXPECT_EQ(loading.GetOrder(), 1);
    loading.显示进度条();
    EXPECT_TRUE(bar.gameObject().ActiveSelf());

    // Each message adds 15 points: six make 90, and the seventh would make 105 but is held at 100.
    const char* expected[] = {"15.0%", "30.0%", "45.0%", "60.0%", "75.0%", "90.0%", "100.0%"};
    for (int i = 0; i < 7; ++i) {
        loading.SetMessage(Str("step ", i));
        EXPECT_EQ(loading.text_Message->GetText(), Str("step ", i));
        EXPECT_EQ(loading.加载text->GetText(), expected[i]);
    }
    EXPECT_FLOAT_EQ(bar.Value(), 1);
    loading.SetMessage("once more");
    EXPECT_EQ(loading.加载text->GetText(), "100.0%") << "clamped at full";

    loading.ShowMessage(43097);
    EXPECT_EQ(loading.text_Message->GetText(), "点击甩杆按钮，把鱼饵抛进水里。");
    loading.ShowMessage(43999);
    EXPECT_EQ(loading.text_Message->GetText(), "43999") << "an id without a row shows its number";
    EXPECT_EQ(loading.加载text->GetText(), "100.0%") << "a message line by id does not move the bar";

    Views().CloseView("View_Loading");
    E().RunFrames(2);
    Views().OpenView<View_Loading>("View_Loading", nullptr, ViewGroup::Top);
    ASSERT_TRUE(RunUntilOpen("View_Loading"));
    // The same slider stood at 1 when the view closed, so the reset has to come from the new open.
    EXPECT_FLOAT_EQ(bar.Value(), 0) << "each open starts empty";
    EXPECT_FALSE(bar.gameObject().ActiveSelf());
}

}  // namespace
