/*
 * Checks the math helpers against values worked out by hand: feedback steps, tolerant comparison,
 * line intersections, Bezier curves and combinations. Where there is no result, or it would not
 * fit, the helpers return false, 0 or a zero vector, and for some of these cases the log must name
 * the reason.
 */
#include <gtest/gtest.h>

#include "framework/util/MathUtil.h"
#include "tests/common/GameFixture.h"

using namespace engine;

namespace {

class MathUtilTest : public test::EngineTest {
protected:
    MathUtil& M() { return MathUtil::Instance(); }
};

TEST_F(MathUtilTest, FeedbackClampAndTolerantEquals) {
    // The factor is 5 * 0.5 = 2.5 and is cut to 1, so the value lands on the target 10 and does
    // not overshoot to 25. The next line moves by 1 * 0.1 of the distance and gives 1.
    EXPECT_FLOAT_EQ(M().SimpleFeedbackFloat(0, 10, 5, 0.5f), 10);  // factor capped at 1
    EXPECT_FLOAT_EQ(M().SimpleFeedbackFloat(0, 10, 1, 0.1f), 1);
    EXPECT_EQ(M().SimpleFeedback({0, 0, 0}, {10, 20, -10}, 1, 0.1f), (Vector3{1, 2, -1}));
    // Without a third argument the tolerance lies between the two differences used here, 0.00005
    // and 0.0002.
    EXPECT_TRUE(M().IsFloatValueEqual(1.00005f, 1));
    EXPECT_FALSE(M().IsFloatValueEqual(1.0002f, 1));
    EXPECT_TRUE(M().IsFloatValueEqual(1.5f, 1, 0.5f));  // bounds inclusive
    EXPECT_FALSE(M().IsVector3ValueEqual({0, 2, 0}, {0, 0, 0}, 0.5f));
    EXPECT_TRUE(M().IsVector3ValueEqual({0.00005f, 0, 0}, {0, 0, 0}));
    EXPECT_EQ(M().Clamp(-1, 0, 5), 0);
    EXPECT_EQ(M().Clamp(7, 0, 5), 5);
    EXPECT_EQ(M().Clamp(3, 0, 5), 3);
    EXPECT_FLOAT_EQ(M().m_fInv360 * 720, 2);
}

TEST_F(MathUtilTest, LinesMeetTheWaterAPlaneAndASphere) {
    Vector3 out{9, 9, 9};
    EXPECT_TRUE(M().IntersectLineWaterPlane({0, 10, 0}, {1, -1, 0}, out));
    EXPECT_EQ(out, (Vector3{10, 0, 0}));
    // A line parallel to the water never meets it. The output still holds the last hit, so the
    // zero check shows that a miss overwrites it.
    EXPECT_FALSE(M().IntersectLineWaterPlane({0, 10, 0}, {1, 0, 0}, out));
    EXPECT_EQ(out, Vector3::zero());
    // Behind the origin counts too.
    EXPECT_TRUE(M().IntersectLineWaterPlane({0, 10, 0}, {1, 1, 0}, out));
    EXPECT_EQ(out, (Vector3{-10, 0, 0}));

    Plane wall({1, 0, 0}, Vector3{5, 0, 0});  // x = 5
    // The wall is reached at 2.5 times the direction: x = 2 * 2.5 = 5, while y stays 1.
    EXPECT_TRUE(M().IntersectLinePlane({0, 1, 0}, {2, 0, 0}, wall, out));
    EXPECT_EQ(out, (Vector3{5, 1, 0}));
    EXPECT_FALSE(M().IntersectLinePlane({0, 1, 0}, {0, 1, 0}, wall, out));
    EXPECT_EQ(out, Vector3::zero());

    EXPECT_TRUE(M().IsCollideLineSphere({0, 0, 0}, {1, 0, 0}, {5, 0.5f, 0}, 1));
    // The sphere lies behind the start and does not count, unlike the plane hit behind the origin
    // above.
    EXPECT_FALSE(M().IsCollideLineSphere({0, 0, 0}, {1, 0, 0}, {-5, 0, 0}, 1));
    EXPECT_TRUE(M().IsCollideLineSphere({0, 0, 0}, {1, 0, 0}, {0.5f, 0, 0}, 1));  // origin inside
    EXPECT_FALSE(M().IsCollideLineSphere({0, 0, 0}, {1, 0, 0}, {5, 2, 0}, 1));
}

TEST_F(MathUtilTest, BezierCurvesAndCombinations) {
    std::vector<Vector3> line{{0, 0, 0}, {4, 2, 0}};
    EXPECT_EQ(M().LeBezierCurve(line, 0.25f, 1), (Vector3{1, 0.5f, 0}));
    std::vector<Vector3> three{{0, 0, 0}, {4, 8, 0}, {8, 0, 4}};
    Vector3 mid = M().LeBezierCurve(three, 0.5f, 2);
    // The weights at 0.5 are 1/4, 1/2 and 1/4, which gives the point (4, 4, 1).
    EXPECT_EQ(mid, three[0] * 0.25f + three[1] * 0.5f + three[2] * 0.25f);
    EXPECT_EQ(M().LeBezierCurve(three, 0.5f, -1), Vector3::zero());

    EXPECT_EQ(M().LeCombination(5, 2), 10);
    EXPECT_EQ(M().LeCombination(5, 0), 1);
    EXPECT_EQ(M().LeCombination(5, 6), 0);
    EXPECT_EQ(M().LeFactorial(0), 1);
    // 12! is the largest factorial that fits in 32 signed bits.
    EXPECT_EQ(M().LeFactorial(12), 479001600);
}

TEST_F(MathUtilTest, HighDegreesStayRightOrAreRefused) {
    // Control points evenly spaced on a line make a curve that runs along it at speed n.
    const int n = 20;
    std::vector<Vector3> points;
    for (int r = 0; r <= n; ++r) points.push_back({static_cast<float>(r), 0, 0});
    // With 21 points spaced 1 apart, x is 20 * 0.3 = 6.
    EXPECT_NEAR(M().LeBezierCurve(points, 0.3f, n).x, 6.0f, 1e-4f);
    EXPECT_NEAR(M().LeBezierCurve(points, 1.0f, n).x, 20.0f, 1e-4f);
    EXPECT_EQ(M().LeCombination(30, 15), 155117520);  // 30! alone is far past 32 bits
    EXPECT_EQ(M().LeCombination(34, 17), 0);          // 2333606220 does not fit
    EXPECT_TRUE(log_.Contains("34 over 17 does not fit")) << log_.Dump();
    EXPECT_EQ(M().LeFactorial(13), 0);
    EXPECT_TRUE(log_.Contains("13! does not fit")) << log_.Dump();
    // Too few points for the degree is refused rather than read past the list.
    EXPECT_EQ(M().LeBezierCurve(points, 0.5f, 25), Vector3::zero());
    EXPECT_TRUE(log_.Contains("needs 26 points, got 21")) << log_.Dump();
}

}  // namespace
