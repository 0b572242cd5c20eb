// The casting bar and the float bar of the fishing screen: the grades of the throw and of the
// strike, the sweep of the cursor, the bobbing draws, the strike window and its run-down.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "data/UserData.h"
#include "engine/core/GameObject.h"
#include "engine/scene/Camera.h"
#include "engine/ui/Slider.h"
#include "tests/ui/WidgetFixture.h"
#include "trip/浮漂条.h"
#include "trip/甩杆条.h"

using namespace engine;

namespace {

// --- casting bar ---------------------------------------------------------------------------

class CastingBarTest : public test::WidgetTest {
protected:
    // The widget is assembled by hand: two pivots under one root, assigned straight to the bar's
    // fields. The root goes inactive last, so a test that finds the bar active knows that the call
    // under test showed it.
    void SetUp() override {
        WidgetTest::SetUp();
        GameObject* root = Node("CastingBar", {600, 320});
        zone_ = Node("zone", {0, 0}, root);
        cursor_ = Node("cursor", {0, 0}, root);
        bar_ = root->AddComponent<甩杆条>();
        bar_->中心区圆心 = zone_;
        bar_->游标圆心 = cursor_;
        root->SetActive(false);
    }
    // Euler angles are read here on a 0 to 360 scale, so a reading above 180 is folded to its
    // negative twin: 326 becomes -34, which can be compared with the bar's signed angle.
    static float TurnOf(const GameObject* pivot) {
        float z = pivot->GetTransform().LocalRotation().EulerAngles().z;
        return z > 180 ? z - 360 : z;
    }

    甩杆条* bar_ = nullptr;
    GameObject* zone_ = nullptr;
    GameObject* cursor_ = nullptr;
};

TEST_F(CastingBarTest, TheGradeIsTheCursorsDistanceFromTheZoneAndZeroWhileTheCursorMoves) {
    // With the zone at 10 the cursors lie 1, 1.4, 5, 5.9, 19, 20 and 50 degrees away. The pairs
    // sit close to the limits: 5.9 is still grade 2, 19 still grade 3, and 20 is already grade 4.
    // Both sides of the zone are tried.
    bar_->Set中心位置(10);
    const struct {
        float cursor;
        int grade;
    } cases[] = {{11, 1}, {8.6f, 1}, {15, 2}, {4.1f, 2}, {29, 3}, {30, 4}, {-40, 4}};
    for (const auto& c : cases) {
        bar_->Set游标位置(c.cursor);
        EXPECT_EQ(bar_->游标状态(), c.grade) << "cursor " << c.cursor;
    }
    // The cursor still stands at -40 from the last case, which graded 4, so the 0 can come only
    // from the moving flag.
    bar_->_游标滑动中 = true;
    EXPECT_EQ(bar_->游标状态(), 0) << "read while the cursor moves";

    // Both requests lie outside the arc. The cursor is held to 40 and the zone to -34, so the
    // zone's limit lies 6 degrees inside the cursor's.
    bar_->Set游标位置(100);
    bar_->Set中心位置(-50);
    EXPECT_EQ(bar_->游标位置(), 40);
    EXPECT_EQ(bar_->中心位置(), -34);
    EXPECT_NEAR(TurnOf(cursor_), 40, 1e-3) << "the pivot turns with the clamped angle";
    EXPECT_NEAR(TurnOf(zone_), -34, 1e-3);
}

TEST_F(CastingBarTest, TheCursorSweepsFromItsTopEndAndTurnsAtBothEndsWithoutLeavingTheArc) {
    bar_->随机初始中心区位置();
    EXPECT_TRUE(bar_->gameObject().ActiveSelf());
    EXPECT_EQ(bar_->游标位置(), 40);
    EXPECT_LE(std::fabs(bar_->中心位置()), 34.f);
    // One second at 60 degrees a second takes the cursor from 40 to -20. The flag checked next is
    // true on this way down, so "forward" here means falling angles.
    Wait(1.0);
    EXPECT_NEAR(bar_->游标位置(), -20, 0.5) << "60 degrees a second toward negative angles";
    EXPECT_TRUE(bar_->正向移动);

    // Starting from -20 with both extremes at 0, the loop can record 40 only after the cursor has
    // been to the low end and come back.
    float low = 0, high = 0;
    bool turned = false;
    for (int i = 0; i < 300; ++i) {
        E().Step();
        low = std::min(low, bar_->游标位置());
        high = std::max(high, bar_->游标位置());
        // The flag is sampled after each step and kept once it was seen false, since the cursor
        // may turn again before the loop ends.
        turned = turned || !bar_->正向移动;
    }
    EXPECT_TRUE(turned);
    // Exact comparison on purpose: a step that would pass an end must land on the end itself, not
    // beyond it.
    EXPECT_EQ(low, -40);
    EXPECT_EQ(high, 40);
}

TEST_F(CastingBarTest, AThrowBeforeTheCursorMovedIsNeverBetterThanNormalAndTheBarHidesLater) {
    // The zone is drawn anew for each cast, hence the repeats. No frame runs between the two
    // calls, so the cursor is still at 40; even a zone at its limit of 34 is 6 degrees off, just
    // beyond the 5.9 that still grades 2.
    for (int cast = 0; cast < 40; ++cast) {
        bar_->随机初始中心区位置();
        EXPECT_GE(bar_->确定游标位置(), 3) << "zone " << bar_->中心位置() << " against the cursor at +40";
    }
    EXPECT_EQ(bar_->游标状态(), bar_->确定游标位置()) << "the grade stays readable after the throw";
    // The waits of 1.4 s and then 0.2 s put one check on either side of the hide at 1.5 s.
    Wait(1.4);
    EXPECT_TRUE(bar_->gameObject().ActiveSelf());
    Wait(0.2);
    EXPECT_FALSE(bar_->gameObject().ActiveSelf()) << "1.5 s after the throw";
}

TEST_F(CastingBarTest, ANewCastSoonAfterAThrowKeepsItsBar) {
    bar_->随机初始中心区位置();
    bar_->确定游标位置();
    // The first throw's hide falls due at 1.5 s. The second cast starts at 1.0 s and is checked at
    // 2.0 s, so a hide left pending would have struck by then.
    Wait(1.0);
    bar_->随机初始中心区位置();
    Wait(1.0);
    EXPECT_TRUE(bar_->gameObject().ActiveSelf()) << "the last throw's hide must not take this cast's bar";
    EXPECT_EQ(bar_->游标状态(), 0);
}

// --- float bar -----------------------------------------------------------------------------

class FloatBarTest : public test::WidgetTest {
protected:
    // Slider and bar share one object, and the bar gets its slider by hand. The object starts
    // inactive, so showing it is left to the bar's own phases.
    void SetUp() override {
        WidgetTest::SetUp();
        GameObject* root = Node("FloatBar", {40, 240});
        slider_ = root->AddComponent<Slider>();
        bar_ = root->AddComponent<浮漂条>();
        bar_->slider = slider_;
        root->SetActive(false);
    }
    bool Shown() const { return bar_->gameObject().ActiveSelf(); }
    // The bobbing of a new bite, run to its end; false when it never ends.
    bool BobToTheBite() {
        bar_->预起竿阶段初始化(Vector3::zero(), false, false);
        // The limit makes a bobbing that never ends fail the caller's assertion instead of holding
        // up the run.
        return E().RunUntil([&] { return bar_->预起竿完成(); }, 60);
    }

    浮漂条* bar_ = nullptr;
    Slider* slider_ = nullptr;
};

TEST_F(FloatBarTest, TheWindowFollowsSensitivityAgainstAgilityWithinItsBoundsAndHalvesForATemper) {
    // Equal values give the middle window of 1.5 s, and extreme ratios stop at 0.5 and 2.5. The
    // temper halves the result after those bounds: 1 against 100 gives 0.5 and then 0.25, below
    // the lower bound.
    const struct {
        float sensitivity, agility;
        bool shortTempered;
        float window;
    } cases[] = {
        {1, 1, false, 1.5f},  {1, 1, true, 0.75f},  {2, 1, false, 2.25f}, {1, 2, false, 0.75f},
        {1, 100, false, 0.5f}, {1, 100, true, 0.25f}, {100, 1, false, 2.5f},
    };
    for (const auto& c : cases)
        EXPECT_FLOAT_EQ(bar_->反应时长(c.sensitivity, c.agility, c.shortTempered), c.window)
            << c.sensitivity << " against " << c.agility << (c.shortTempered ? ", short-tempered" : "");

    EXPECT_FLOAT_EQ(bar_->反应时长(0, 0, false), 1.5f) << "no values: the middle window, not a division by zero";
    EXPECT_FLOAT_EQ(bar_->反应时长(NAN, 1, false), 1.5f);
    EXPECT_TRUE(log_.Contains("浮漂条")) << log_.Dump();
}

TEST_F(FloatBarTest, TheStrikeGradeAndDamageComeFromTheValuesDistanceToTheMiddle) {
    // The distances to 0.5 are 0.03, 0.1, 0.3, 0.4, 0 and 0.4. The values 0.1 and 0.9 are equally
    // far off on opposite sides and must both be a miss without damage.
    const struct {
        float value;
        int grade;
        float damage;
    } cases[] = {{0.53f, 1, 1.0f}, {0.60f, 2, 0.7f}, {0.20f, 3, 0.5f}, {0.10f, 4, 0}, {0.5f, 1, 1.0f}, {0.9f, 4, 0}};
    for (const auto& c : cases) {
        EXPECT_EQ(浮漂条::GradeOf(c.value), c.grade) << c.value;
        EXPECT_FLOAT_EQ(浮漂条::DamageRatioOf(c.value), c.damage) << c.value;
    }
}

TEST_F(FloatBarTest, TheBobsFollowTheDrawsAndACautiousFishBobsLonger) {
    // In these rows one draw is spent per bob. After 30 and 5 an ordinary fish stops at two bobs,
    // while a cautious one goes on to a third. Sixteen draws of 100 end at 16, the cap on a run of
    // high draws.
    const struct {
        std::vector<float> draws;
        bool cautious;
        int bobs;
    } cases[] = {
        {{30, 40}, false, 2},
        {{0}, false, 1},
        {{30, 5, 5}, true, 3},
        {{30, 5}, false, 2},
        {std::vector<float>(16, 100), false, 16},
    };
    for (const auto& c : cases) {
        size_t next = 0;
        // The scripted source returns 0 once its list is used up, so a surplus draw does not read
        // past the vector.
        const int bobs = 浮漂条::摆动次数([&] { return next < c.draws.size() ? c.draws[next++] : 0.f; }, c.cautious);
        EXPECT_EQ(bobs, c.bobs) << "after " << next << " draws" << (c.cautious ? ", cautious" : "");
        EXPECT_EQ(next, c.draws.size()) << "every draw is used, none more";
    }
}

TEST_F(FloatBarTest, ANewPlayersBiteComesAfterOneOrTwoBobsAndTheBarShowsThroughout) {
    UserData::Instance().Set钓鱼次数(0);
    // The number of bobs is drawn, so several bites are timed. The limits 1.9 and 4.2 leave room
    // for frame steps around one bob of 2 s and two of 4 s.
    for (int bite = 0; bite < 6; ++bite) {
        const double start = Time::TimeSinceStart();
        ASSERT_TRUE(BobToTheBite());
        const double took = Time::TimeSinceStart() - start;
        EXPECT_TRUE(took > 1.9 && took < 4.2) << took << " s: one or two bobs of 2 s";
        EXPECT_TRUE(Shown());
        EXPECT_NEAR(bar_->Value(), 1, 1e-4) << "each bob ends back at the top";
    }
}

TEST_F(FloatBarTest, TheWindowRunsDownAndAStrikeAfterItIsAMiss) {
    ASSERT_TRUE(BobToTheBite());
    // Starting the reaction phase withdraws the bite signal at once. Equal sensitivity and agility
    // give the 1.5 s window that the waits below rely on.
    bar_->反应阶段初始化(1, 1);
    EXPECT_FALSE(bar_->预起竿完成());
    EXPECT_EQ(bar_->游标状态(), 0) << "not struck yet";
    Wait(0.5);
    EXPECT_LT(bar_->Value(), 0.9f);
    EXPECT_GT(bar_->Value(), 0.f);
    EXPECT_FLOAT_EQ(slider_->Value(), bar_->Value()) << "the slider shows the value";
    // With the 0.5 s already waited this makes 1.6 s, just past the window.
    Wait(1.1);
    EXPECT_FALSE(Shown()) << "the window of 1.5 s is over";
    EXPECT_EQ(bar_->Value(), 0);
    // The value has run down to 0, which is 0.5 from the middle, so a late strike is still
    // registered but grades as a miss.
    bar_->起竿();
    EXPECT_TRUE(bar_->起竿了());
    EXPECT_EQ(bar_->游标状态(), 4);
    EXPECT_EQ(bar_->鱼钩伤害比例(), 0);
}

TEST_F(FloatBarTest, AStrikeHoldsTheValueWhereItCaughtItAndHidesTheBarSoonAfter) {
    ASSERT_TRUE(BobToTheBite());
    bar_->反应阶段初始化(1, 1);
    // The strike comes 0.3 s into the 1.5 s window, while the value is still moving. The exact
    // comparison after the wait therefore fails if the run-down goes on by even one frame.
    Wait(0.3);
    bar_->起竿();
    const float caught = bar_->Value();
    Wait(0.5);
    EXPECT_EQ(bar_->Value(), caught);
    EXPECT_EQ(bar_->游标状态(), 浮漂条::GradeOf(caught));
    EXPECT_TRUE(Shown());
    Wait(0.2);
    EXPECT_FALSE(Shown()) << "0.6 s after the strike";
}

TEST_F(FloatBarTest, AResetStopsTheBobbingAndTheWindow) {
    // The reset comes in the middle of the first 2 s bob. The 10 s wait then gives a bobbing that
    // was not really stopped time to signal its bite.
    bar_->预起竿阶段初始化(Vector3::zero(), false, false);
    Wait(0.5);
    bar_->重置();
    EXPECT_FALSE(Shown());
    EXPECT_EQ(bar_->Value(), 1);
    Wait(10);
    EXPECT_FALSE(bar_->预起竿完成()) << "a stopped bobbing never signals a bite";

    ASSERT_TRUE(BobToTheBite());
    bar_->反应阶段初始化(1, 1);
    Wait(0.3);
    bar_->重置();
    // The old window would end 1.5 s after its start, which is 1.2 s into this new bobbing. The
    // check at 1.5 s lies after that end and before the first 2 s bob is over, so the bar must
    // still show.
    bar_->预起竿阶段初始化(Vector3::zero(), false, false);
    Wait(1.5);
    EXPECT_TRUE(Shown()) << "the old window's end must not hide the new bobbing";
    EXPECT_FALSE(bar_->起竿了());
}

TEST_F(FloatBarTest, TheBarGoesBesideWhereTheLineEntersTheWaterAndStaysForAPointBehindTheCamera) {
    // The test world gets its own camera with the "MainCamera" tag, because the bar is not handed
    // one.
    GameObject* cameraObject = GameObject::Create("Main Camera");
    cameraObject->SetTag("MainCamera");
    Camera* main = cameraObject->AddComponent<Camera>();
    const Vector3 water{1, -2, 10};
    // The offset of 0.1 to the right is added in the world, before projection, so its size on the
    // screen depends on the depth of the water point.
    const Vector3 screen = main->WorldToScreenPoint(water + Vector3::right() * 0.1f);
    bar_->预起竿阶段初始化(water, false, false);
    const Vector3 placed = bar_->transform().Position();
    EXPECT_NEAR(placed.x, screen.x, 1e-2);
    EXPECT_NEAR(placed.y, screen.y, 1e-2);

    // The camera stands at its default place, so a z of -10 is behind it. The bar must keep the
    // earlier position, not take the mirrored one a projection could yield.
    bar_->预起竿阶段初始化({0, 0, -10}, false, false);
    EXPECT_EQ(bar_->transform().Position(), placed) << "no screen point for a point behind the camera";
}

}  // namespace
