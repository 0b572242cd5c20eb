// The click-guide overlay, opened through the view manager as the lobby and the guide do: the
// arrow's pivot on the target's edge, its turn, the bob on unscaled time, reopening, the mask.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "tests/ui/view/ViewFixture.h"
#include "ui/anim/Tweening.h"
#include "ui/view/ViewClickGuide.h"

using namespace engine;

namespace {

// Drives the overlay against a plain control whose size and place the test picks. A test builds a
// record, opens the overlay through the view manager and runs frames until it is open, then reads
// the arrow's local position and the turn of its parent, the pivot. The bob and the closes take
// effect as frames run, so a check follows the step or run that should have brought its value
// about. The time scale is static state shared with whatever runs next, so the fixture puts it
// back to 1 when a test ends.
class ClickGuideTest : public test::ViewTest {
protected:

    // Googletest runs TearDown after a failed ASSERT too, so the scale of 0 set by the pause test
    // does not outlive it.
    void TearDown() override {
        Time::SetTimeScale(1);
        test::ViewTest::TearDown();
    }
    // A control of `size` placed in the Overlay group, as another screen's button would be.
    RectTransform& Target(Vector2 size, Vector2 at = {150, -200}) {
        GameObject* g = GameObject::Create("target", &Views().GroupRoot(ViewGroup::Overlay)->GetTransform());
        RectTransform& rt = RectTransform::Of(*g);
        rt.SetSizeDelta(size);
        rt.SetAnchoredPosition(at);
        return rt;
    }
    // A failed wait is only an EXPECT here, so callers check the returned pointer before they use
    // it. The record is moved into the open data; a test that wants to keep its own passes a copy.
    ViewClickGuide* Open(ViewClickGuideData data) {
        Views().OpenView<ViewClickGuide>("ViewClickGuide", nullptr, ViewGroup::Default, std::move(data));
        EXPECT_TRUE(RunUntilOpen("ViewClickGuide")) << log_.Dump();
        return Opened<ViewClickGuide>("ViewClickGuide");
    }
    // The overlay places and turns the arrow's parent, while the bob moves the arrow inside it.
    // Tests therefore read the place from the parent and the bob from the arrow's local y.
    static Transform& Pivot(ViewClickGuide& v) { return *v.arrow.Get()->transform().Parent(); }
    static float ArrowY(ViewClickGuide& v) { return v.arrow.Get()->transform().LocalPosition().y; }
};

TEST_F(ClickGuideTest, ThePivotSitsOnTheEdgeTheArrowComesFromAndTurnsTheArrowAlongDir) {
    struct Case {
        Vector2Int dir;
        Vector2 size;
        float degrees;  // the pivot's local z turn, in [0, 360)
    };
    const Case cases[] = {
        {{0, -1}, {60, 100}, 180},  // down onto the top edge, 50 above the centre
        {{1, 0}, {80, 40}, 270},    // right onto the left edge, 40 left of the centre (-90)
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "dir (" << c.dir.x << ", " << c.dir.y << ")");
        RectTransform& target = Target(c.size);
        ViewClickGuide* v = Open({nullptr, &target, c.dir, true, 1.5f});
        ASSERT_NE(v, nullptr);
        ASSERT_TRUE(v->arrow.Get()->gameObject().ActiveSelf());

        const Rect edge = target.WorldRect();  // screen pixels
        // Fits the two directions of the table only: {0, -1} takes the centre x and the top edge,
        // {1, 0} the left edge and the centre y. A case pointing up or left would need the
        // opposite edge.
        const Vector2 expected = c.dir.y != 0 ? Vector2{edge.center().x, edge.yMax()} : Vector2{edge.xMin(), edge.center().y};
        const Vector3 pivot = Pivot(*v).Position();
        EXPECT_NEAR(pivot.x, expected.x, 0.01f);
        EXPECT_NEAR(pivot.y, expected.y, 0.01f);
        EXPECT_NEAR(Pivot(*v).LocalEulerAngles().z, c.degrees, 0.01f);

        // The arrow starts 30 behind the pivot, outside the target, at its scale.
        EXPECT_EQ(v->arrow.Get()->transform().LocalPosition(), (Vector3{0, -30, 0}));
        EXPECT_EQ(v->arrow.Get()->transform().LocalScale(), (Vector3{1.5f, 1.5f, 1.5f}));
        const Vector3 tip = v->arrow.Get()->transform().Position();
        const Vector2 back{tip.x - pivot.x, tip.y - pivot.y};
        // For {0, -1} the pivot is turned by 180 degrees, so the local (0, -30) lies above the
        // pivot. The offset points up, and its dot product with the reversed direction (0, 1) is
        // positive.
        EXPECT_GT(Vector2::Dot(back, Vector2{-float(c.dir.x), -float(c.dir.y)}), 0) << "the arrow comes from outside";

        Views().CloseView("ViewClickGuide");
        // The close is queued, so a frame runs before the target is destroyed and the next case
        // brings its own.
        E().Step();
        Destroy(&target.gameObject());
    }
    // An unturned arrow points up, so {0, 1} needs no turn and {-1, 0} a quarter turn
    // counter-clockwise. {0, 0} names no direction and gives 0.
    EXPECT_FLOAT_EQ(ViewClickGuide::ArrowAngle({0, 0}), 0);
    EXPECT_FLOAT_EQ(ViewClickGuide::ArrowAngle({-1, 0}), 90);
    EXPECT_FLOAT_EQ(ViewClickGuide::ArrowAngle({0, 1}), 0);
}

TEST_F(ClickGuideTest, TheArrowBobsWhileTheGameIsPausedAndReopeningRestartsItWithoutStacking) {
    RectTransform& target = Target({60, 100});
    Time::SetTimeScale(0);
    ViewClickGuide* v = Open({nullptr, &target, {0, -1}, true, 1});
    ASSERT_NE(v, nullptr);

    E().RunFor(0.25);
    const float quarter = ArrowY(*v);
    EXPECT_GT(quarter, -30.f) << "it moves at time scale 0";
    // A quarter second is half of the way from -30 to 0. A linear move would stand at -15 by then,
    // so a lower value shows the slow start.
    EXPECT_LT(quarter, -15.f) << "ease-in: slow at first";
    E().RunFor(0.25 + 1.0 / 60);  // values move from the frame after the tween starts
    EXPECT_GT(ArrowY(*v), -1.f) << "onto the edge after half a second";
    E().RunFor(0.5);
    EXPECT_LT(ArrowY(*v), -25.f) << "and back again (yoyo)";

    // Taken while one bob runs. Reopening without ending that bob would raise the count by one.
    const int tweens = Tweening::ActiveCount();
    Open({nullptr, &target, {0, -1}, true, 1});  // reopened while open
    EXPECT_EQ(ArrowY(*v), -30.f) << "restarted from the start";
    EXPECT_EQ(Tweening::ActiveCount(), tweens) << "the old bob was replaced, not joined";
    E().RunFor(0.25);
    EXPECT_NEAR(ArrowY(*v), quarter, 0.5f) << "one bob, at its own pace";

    Views().CloseView("ViewClickGuide");
    E().Step();
    // DOKill returns how many tweens it ended: 0 after the close, and 1 after the reopening, which
    // shows a single bob.
    EXPECT_EQ(Tweening::DOKill(*v->arrow.Get()), 0) << "a closed overlay keeps no bob running";
    v = Open({nullptr, &target, {0, -1}, true, 1});
    EXPECT_EQ(ArrowY(*v), -30.f);
    EXPECT_EQ(Tweening::DOKill(*v->arrow.Get()), 1);
}

TEST_F(ClickGuideTest, TheMaskRunsCloseOnlyWhenAskedAndNeverClosesTheOverlayItself) {
    RectTransform& target = Target({60, 100});
    int closes = 0;
    ViewClickGuide* v = Open({[&] { ++closes; }, &target, {0, -1}, false, 1});
    ASSERT_NE(v, nullptr);
    (void)UiInput::Current()->Press("ViewClickGuide/closeBtn");  // refused or ignored: nothing runs
    E().Step();
    EXPECT_EQ(closes, 0);

    // Opened over the record whose mask was refused. A count of exactly 1 after the tap shows that
    // the new record replaced the old one and did not add to it.
    Open({[&] {
              ++closes;
              Views().CloseView("ViewClickGuide");
          },
          &target, {0, -1}, true, 1});
    Tap("ViewClickGuide/closeBtn");
    E().Step();
    EXPECT_EQ(closes, 1) << "the mask runs the current record's close once";
    EXPECT_FALSE(Views().IsOpenedView("ViewClickGuide"));

    Open({nullptr, &target, {0, -1}, true, 1});
    Tap("ViewClickGuide/closeBtn");
    E().Step();
    EXPECT_TRUE(Views().IsOpenedView("ViewClickGuide")) << "no close: the overlay stays for its opener to close";
    EXPECT_EQ(closes, 1);
}

TEST_F(ClickGuideTest, AGoneTargetOrAMissingRecordShowsNoArrow) {
    RectTransform& target = Target({60, 100});
    ViewClickGuideData data{nullptr, &target, {0, -1}, true, 1};
    Destroy(&target.gameObject());
    E().Step();
    ViewClickGuide* v = Open(data);
    ASSERT_NE(v, nullptr);
    EXPECT_FALSE(v->arrow.Get()->gameObject().ActiveSelf());
    EXPECT_TRUE(log_.Contains("ViewClickGuide: the target is gone")) << log_.Dump();

    Views().CloseView("ViewClickGuide");
    E().Step();
    // The open data holds a std::string, so no guide record can be read from it. The pointer from
    // the first opening still serves, because the manager keeps a closed view and reuses it.
    Views().OpenView<ViewClickGuide>("ViewClickGuide", nullptr, ViewGroup::Default, std::string("not a record"));
    ASSERT_TRUE(RunUntilOpen("ViewClickGuide"));
    EXPECT_FALSE(v->arrow.Get()->gameObject().ActiveSelf());
    EXPECT_FALSE(v->closeBtn.Get()->Enabled());
}

}  // namespace
