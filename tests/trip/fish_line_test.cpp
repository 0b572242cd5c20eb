// The fishing line: its chain of five points, how each mode aims and eases them, the wave, the
// drawing, the water entry, the drag bend and the colour.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/scene/LineRenderer.h"
#include "tests/trip/RodFixture.h"
#include "trip/FishLine.h"

using namespace engine;
using rodtest::ExpectNear;
using rodtest::RodTest;
using Mode = FishLine::LineStatus;

namespace {

// Checks a fishing line hung between two plain objects, a tip at (0, 2, 0) and a lure at (0, -2,
// 4), so the expected points can be worked out by hand. SetUp builds the chain, SetLineStatus
// picks the mode, and OnUpdate moves the middle points and fills the LineRenderer, whose vertices
// most checks read. Calling OnUpdate directly leaves the wave alone; the wave tests run engine
// frames instead. The line follows its ends only after one of them has moved since SetUp, and the
// helper Following arranges that.
class FishLineTest : public RodTest {
protected:
    void SetUp() override {
        RodTest::SetUp();
        GameObject* lineObject = E().GetAssets().Instantiate("Fish_Line");
        ASSERT_NE(lineObject, nullptr);
        line = lineObject->GetComponent<FishLine>();
        renderer = lineObject->GetComponent<LineRenderer>();
        ASSERT_TRUE(line && renderer);
        tip = GameObject::Create("Tip");
        tip->GetTransform().SetPosition({0, 2, 0});
        lure = GameObject::Create("Lure");
        lure->GetTransform().SetPosition({0, -2, 4});
    }
    // Sets the line up and moves the lure a little, so the line follows its ends.
    void Following(Mode mode, int phase = 1) {
        // The nudge has to come after SetUp, since movement is judged against the positions the
        // set-up saw. It is small, but tests that need exact values read the ends again
        // afterwards.
        line->SetUp(tip, lure, phase, 3);
        line->SetLineStatus(mode);
        lure->GetTransform().Translate({0, 0, 0.001f});
    }
    // Index 0 is the tip and 4 the lure, so k runs from 1 to 3 and 2 is the midpoint.
    Vector3 Middle(int k) const { return line->Points()[static_cast<size_t>(k)].position(); }

    FishLine* line = nullptr;
    LineRenderer* renderer = nullptr;
    GameObject* tip = nullptr;
    GameObject* lure = nullptr;
};

TEST_F(FishLineTest, APointEasesAtItsSpeedTimesTwentyPerFrame) {
    struct Case {
        // The share is speed × fTime × 20, capped at 1. So 5 × 0.0005 × 20 gives 0.05 and 0.7 ×
        // 0.05 × 20 gives 0.7, while 0.7 × 1 × 20 is 14 and counts as arrived.
        float speed, fTime, share;  // of the way covered by one OnMove
    };
    // At 60 frames a second a frame is fTime 1: the straightening and curving speed 5 and the
    // jump's 0.7 both arrive in one update; the rod's trailing rate moves 5 % a frame.
    const Case cases[] = {{5, 1, 1}, {0.7f, 1, 1}, {5, 0.0005f, 0.05f}, {0.7f, 0.05f, 0.7f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "speed " << c.speed << " fTime " << c.fTime);
        GameObject* g = GameObject::Create("P");
        FishLine::Point p(g);
        const Vector3 target{1, 2, 3};
        p.SetTarget(target, c.speed);
        EXPECT_TRUE(p.IsEasing());
        EXPECT_TRUE(p.IsObjectMoving());
        p.OnMove(c.fTime);
        // The point starts at the origin, so the part of the way covered is simply the target
        // times the share.
        ExpectNear(p.position(), target * c.share);
        EXPECT_EQ(p.IsEasing(), c.share < 1);
    }
    FishLine::Point p(GameObject::Create("Q"));
    p.SetTarget({4, 0, 0});
    EXPECT_EQ(p.position(), (Vector3{4, 0, 0})) << "without a speed it is there at once";
    EXPECT_FALSE(p.IsEasing());
    EXPECT_FALSE(p.IsObjectMoving());
    // A speed alone does not start easing; with the target equal to the current position there is
    // no way left to cover.
    p.SetTarget({4, 0, 0}, 5);
    EXPECT_FALSE(p.IsEasing()) << "already there";
    EXPECT_EQ(FishLine::Point().position(), Vector3{}) << "no object, the origin";
}

TEST_F(FishLineTest, SetUpBuildsFivePointsEvenlyWithThePhasesWidths) {
    struct Case {
        int phase;
        float start, end;
    };
    for (const Case& c : {Case{0, 0.004f, 0.004f}, Case{1, 0.002f, 0.003f}, Case{2, 0.002f, 0.02f}}) {
        SCOPED_TRACE(c.phase);
        // Nine vertices are put in first, so the zero count after SetUp shows that old drawing is
        // removed.
        renderer->SetPositionCount(9);
        line->SetUp(tip, lure, c.phase, 3);
        EXPECT_FLOAT_EQ(renderer->StartWidth(), c.start);
        EXPECT_FLOAT_EQ(renderer->EndWidth(), c.end);
        EXPECT_EQ(renderer->EndColor(), (Color{0.4f, 1, 1, 1}));
        EXPECT_EQ(renderer->PositionCount(), 0) << "emptied";
    }
    ASSERT_EQ(line->Points().size(), 5u);
    EXPECT_EQ(line->Points().front().Object(), tip);
    EXPECT_EQ(line->Points().back().Object(), lure);
    for (int k = 1; k <= 3; ++k) {
        GameObject* point = line->Points()[static_cast<size_t>(k)].Object();
        ASSERT_NE(point, nullptr);
        EXPECT_EQ(point->Name(), "Point" + std::to_string(k - 1));
        EXPECT_EQ(point->GetTransform().Parent(), &line->transform());
        // The chord is (0, -4, 4) and each step a quarter of it, so the middle points lie at (0,
        // 1, 1), (0, 0, 2) and (0, -1, 3). Object names count from zero, so chain index 1 is
        // Point0.
        ExpectNear(Middle(k), Vector3{0, 2, 0} + Vector3{0, -4, 4} * (0.25f * static_cast<float>(k)));
    }
    // A second set-up replaces the chain: the old middle objects go.
    Ref<GameObject> old = line->Points()[1].Object();
    line->SetUp(tip, lure, 0, 3);
    E().Step();
    EXPECT_EQ(old.Get(), nullptr);
    EXPECT_EQ(line->transform().ChildCount(), 3);
}

TEST_F(FishLineTest, AClearedLineDoesNothingUntilTheNextSetUp) {
    Following(Mode::straight);
    line->OnUpdate(1);
    ASSERT_EQ(renderer->PositionCount(), 5);
    line->Clear();
    EXPECT_TRUE(line->m_flag_Clear);
    EXPECT_EQ(renderer->PositionCount(), 0);
    EXPECT_TRUE(line->Points().empty());
    // Moving the lure would normally make the line follow and draw. With an empty chain, both
    // OnUpdate and DoDragSkill must return without touching a point.
    lure->GetTransform().Translate({1, 0, 0});
    for (int i = 0; i < 3; ++i) line->OnUpdate(1);
    line->DoDragSkill(Vector3::right());
    EXPECT_EQ(renderer->PositionCount(), 0) << "no drawing after a clear";
    E().Step();
    EXPECT_EQ(line->transform().ChildCount(), 0) << "its middle objects are gone";

    line->SetUp(tip, lure, 0, 3);
    line->OnUpdate(1);
    EXPECT_EQ(renderer->PositionCount(), 5);
}

TEST_F(FishLineTest, TheEndsAreFollowedOnlyOnceOneHasMoved) {
    line->SetUp(tip, lure, 0, 3);
    line->SetLineStatus(Mode::easingToCurve);
    // A non-zero wave is set so that the first update would visibly shift the middle point if the
    // line were already following.
    line->currentHWaveDist = 0.1f;
    line->OnUpdate(1);
    ExpectNear(Middle(2), {0, 0, 2});  // not yet following: left where the set-up put it
    lure->GetTransform().SetPosition({0, -2, 8});
    line->OnUpdate(1);
    // Only z is compared: the midpoint of 0 and 8 is 4, whereas x and y also carry the bend and
    // the sag.
    EXPECT_NEAR(Middle(2).z, 4, 1e-4f) << "re-aimed between the ends";
}

TEST_F(FishLineTest, TheBentModesSagAndSwingTheMiddlePointOppositeWays) {
    // S (0, 2, 0), E (0, −2, 4): the sag b is 0.4. With H 0.1 and V 0.02 one update puts every
    // middle point on its bent target.
    struct Case {
        Mode mode;
        // The outer points swing to the same side in both modes; the mode turns only the middle
        // one. The curve therefore bends wholly to one side, while the jump forms an S.
        float x2;  // the middle point's sideways bend
    };
    for (const Case& c : {Case{Mode::easingToCurve, -0.07f}, Case{Mode::fishJump, 0.07f}}) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        Following(c.mode);
        // No engine frame runs between here and OnUpdate, so the running wave cannot overwrite
        // these values.
        line->currentHWaveDist = 0.1f;
        line->currentVWaveDist = 0.02f;
        line->OnUpdate(1);
        const Vector3 s = tip->GetTransform().Position(), e = lure->GetTransform().Position();
        auto chord = [&](int k) { return s + (e - s) * (0.25f * static_cast<float>(k)); };
        // The three points take 0.5, 0.7 and 1 times the wave, here 0.05, 0.07 and 0.1 sideways
        // and 0.01, 0.014 and 0.02 down. The sag is the full 0.4 at the first two points and half
        // of it at the third.
        ExpectNear(Middle(1), chord(1) + Vector3{-0.05f, -0.4f - 0.01f, 0});
        ExpectNear(Middle(2), chord(2) + Vector3{c.x2, -0.4f - 0.014f, 0});
        ExpectNear(Middle(3), chord(3) + Vector3{-0.1f, -0.2f - 0.02f, 0});
    }
    Following(Mode::straight);
    // The wave is set here as well, to show that the straight mode ignores it: the midpoint stays
    // exactly between the ends.
    line->currentHWaveDist = 0.1f;
    line->OnUpdate(1);
    const Vector3 s = tip->GetTransform().Position(), e = lure->GetTransform().Position();
    ExpectNear(Middle(2), (s + e) * 0.5f);
    EXPECT_EQ(renderer->PositionCount(), 5) << "a straight line is its chain";
}

TEST_F(FishLineTest, ACurvedLineIsDrawnThroughEveryPointAndAStraightChainStaysStraight) {
    Following(Mode::easingToCurve);
    line->currentHWaveDist = 0.05f;
    line->OnUpdate(1);
    line->OnUpdate(1);  // the first drew the chain before the points eased
    const std::vector<Vector3>& drawn = renderer->Positions();
    ASSERT_GT(drawn.size(), 17u);
    EXPECT_LT(drawn.size(), 400u);
    // The ends are compared exactly, because any gap would show as a line detached from the rod
    // tip or the lure.
    EXPECT_EQ(drawn.front(), tip->GetTransform().Position());
    EXPECT_EQ(drawn.back(), lure->GetTransform().Position());
    for (const FishLine::Point& p : line->Points()) {
        float nearest = 1e9f;
        for (const Vector3& v : drawn) nearest = std::min(nearest, Vector3::Distance(v, p.position()));
        EXPECT_LT(nearest, 1e-4f) << "a chain point is a vertex";
    }

    // In each of these points y and z add up to 2, so that sum tells whether a smoothed vertex is
    // still on the chord. The limits on z rule out overshoot past either end.
    std::vector<Vector3> straight{{0, 2, 0}, {0, 1, 1}, {0, 0, 2}, {0, -1, 3}, {0, -2, 4}}, out;
    FishLine::SmoothLine(straight, out);
    for (const Vector3& v : out) {
        EXPECT_NEAR(v.x, 0, 1e-5f);
        EXPECT_NEAR(v.y + v.z, 2, 1e-4f) << "on the chord";
        EXPECT_GE(v.z, -1e-5f);
        EXPECT_LE(v.z, 4 + 1e-5f);
    }
}

TEST_F(FishLineTest, WaterEntryIsWhereTheDrawnLineCrossesTheSurface) {
    EXPECT_EQ(line->GetTouchWaterPosi(), (Vector3{-1000, 0, 0})) << "no vertices";
    renderer->SetPositions({{0, 2, 0}, {0, 0.5f, 3}});
    EXPECT_EQ(line->GetTouchWaterPosi(), (Vector3{-1000, 0, 0})) << "the end above the water";
    renderer->SetPositions({{0, 2, 0}, {0, 0, 1}});
    EXPECT_EQ(line->GetTouchWaterPosi(), (Vector3{-1000, 0, 0})) << "the end on the water is not below it";
    // Only the first and last vertices count. From y 2 to y -2 the surface lies halfway, giving
    // (0.5, 0, 2), and the detour through (5, 5, 5) has no influence.
    renderer->SetPositions({{0, 2, 0}, {5, 5, 5}, {1, -2, 4}});
    ExpectNear(line->GetTouchWaterPosi(), {0.5f, 0, 2});
    // Both ends have the same height, so interpolating by height would divide zero by zero.
    renderer->SetPositions({{0, -1, 0}, {0, -1, 4}});
    ExpectNear(line->GetTouchWaterPosi(), {0, -1, 0});  // both under: the start, never a NaN
}

TEST_F(FishLineTest, TheDragBendsTheMiddlePointsToItsSide) {
    for (float side : {1.f, -1.f}) {
        SCOPED_TRACE(side);
        // A new set-up for each side puts the points back on the chord, so the second bend does
        // not add to the first. The bend is there straight after DoDragSkill, without an update.
        line->SetUp(tip, lure, 1, 3);
        line->DoDragSkill({side, 0, 0});
        EXPECT_NEAR(Middle(1).x, 4 * side, 1e-5f);
        EXPECT_NEAR(Middle(2).x, 8 * side, 1e-5f);
        EXPECT_NEAR(Middle(3).x, 5.6f * side, 1e-5f);
        EXPECT_NEAR(Middle(2).z, 2, 1e-5f);
    }
}

TEST_F(FishLineTest, TheColourIsTheBytesOverTwoFiftyFive) {
    // The bytes go two ways: scaled to 0..1 into the material's _BaseColor, so 144 becomes about
    // 0.565, and unchanged into lineColor.
    line->ChangeColor({144, 0, 255, 128});
    const Color c = renderer->GetMaterialColor("_BaseColor");
    EXPECT_FLOAT_EQ(c.r, 144 / 255.f);
    EXPECT_FLOAT_EQ(c.g, 0);
    EXPECT_FLOAT_EQ(c.b, 1);
    EXPECT_FLOAT_EQ(c.a, 128 / 255.f);
    EXPECT_EQ(line->lineColor, (Color32{144, 0, 255, 128}));
}

// The jump's wave swings wider (1.4 × 0.05 ± 0.01) and faster (every 0.2 ± 0.1 s) than the
// cast's (0.05 ± 0.01 every 0.5 ± 0.1 s); any other mode stops it where it is.
TEST_F(FishLineTest, TheWaveOfEachModeHasItsOwnReachAndPace) {
    struct Case {
        Mode mode;
        // The limits follow from the amplitudes: 1.4 × 0.05 + 0.01 is 0.08 sideways and 1.4 × 0.03
        // + 0.01 is 0.052 vertically. With at least 0.1 s between swings, 3 s hold at most 30
        // flips.
        float reach, minPeak, vReach;
        int minFlips, maxFlips;
    };
    const Case cases[] = {{Mode::fishJump, 0.08f, 0.06f, 0.052f, 11, 30},
                          {Mode::easingToCurve, 0.06f, 0.035f, 0.04f, 4, 8}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        // Starting from zero keeps the wider swing of the previous mode out of this mode's peak.
        line->currentHWaveDist = line->currentVWaveDist = 0;
        line->SetLineStatus(c.mode);
        EXPECT_TRUE(line->IsWaving());
        float peak = 0, vPeak = 0;
        int flips = 0;
        float last = 0;
        for (int i = 0; i < 300; ++i) {  // 3 s
            E().Step();
            const float h = line->currentHWaveDist;
            peak = std::max(peak, std::fabs(h));
            vPeak = std::max(vPeak, std::fabs(line->currentVWaveDist));
            // A negative product means the side has changed. Zero values are not stored in last,
            // so a swing that passes through exactly 0 still counts as one flip.
            if (h * last < 0) ++flips;
            if (h != 0) last = h;
        }
        EXPECT_LE(peak, c.reach + 1e-6f);
        EXPECT_GT(peak, c.minPeak);
        EXPECT_LE(vPeak, c.vReach + 1e-6f) << "vertical: distance factor × 0.03 ± 0.01";
        EXPECT_GT(vPeak, 0);
        EXPECT_GE(flips, c.minFlips);
        EXPECT_LE(flips, c.maxFlips);
    }
    line->SetLineStatus(Mode::easingToStraight);
    EXPECT_FALSE(line->IsWaving());
    const float held = line->currentHWaveDist;
    E().RunFrames(20);
    EXPECT_EQ(line->currentHWaveDist, held);
}

TEST_F(FishLineTest, AHiddenLineWavesAgainWhenShown) {
    // The mode is set only once. Hiding stops the wave, and showing the object must restart it
    // from the remembered mode, without a warning in the log.
    line->SetLineStatus(Mode::fishJump);
    line->gameObject().SetActive(false);
    EXPECT_FALSE(line->IsWaving());
    line->gameObject().SetActive(true);
    EXPECT_TRUE(line->IsWaving());
    EXPECT_EQ(log_.Count(LogLevel::Warning), 0) << log_.Dump();
}

}  // namespace
