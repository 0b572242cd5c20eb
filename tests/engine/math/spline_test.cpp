// Curves for drawn lines: values worked by hand, exact control points, straight and repeated
// points.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/math/Spline.h"

namespace engine {
namespace {

void ExpectNear(Vector3 expected, Vector3 actual, const std::string& what) {
    EXPECT_LT(Vector3::Distance(expected, actual), 1e-5f) << what << ": expected " << expected << " got " << actual;
}
bool Finite(Vector3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

struct CurveCase {
    const char* name;
    Vector3 p0, p1, p2, p3;
    float t;
    Vector3 expected;
};

// Catmull-Rom as a Hermite segment on [0, 1]: knot intervals d = |dp|^0.5,
// m1 = d1 ((p1-p0)/d0 - (p2-p0)/(d0+d1) + (p2-p1)/d1), m2 likewise, and
// P = h00 p1 + h10 m1 + h01 p2 + h11 m2; at t = 0.5: h00 = h01 = 0.5, h10 = 0.125, h11 = -0.125;
// at t = 0.25: h00 = 0.84375, h10 = 0.140625, h01 = 0.15625, h11 = -0.046875.
TEST(SplineTest, CatmullRomAgainstHandValues) {
    const CurveCase cases[] = {
        // All intervals 1, so m1 = (p2-p0)/2 = (0.5, 0.5), m2 = (p3-p1)/2 = (-0.5, 0.5):
        // x = 0.5*1 + 0.125*0.5 + 0.5*1 - 0.125*-0.5 = 1.125; y = 0.125*0.5 + 0.5*1 - 0.125*0.5 = 0.5
        {"square corner, t 0.5", {0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}, 0.5f, {1.125f, 0.5f, 0}},
        // |p1-p0| = 4, so d0 = 2, d1 = d2 = 1: m1 = (0,2) - (1,4)/3 + (1,0) = (2/3, 2/3);
        // m2 = (1,0) - (1,1)/2 + (0,1) = (0.5, 0.5);
        // x = 0.125*2/3 + 0.5 - 0.125*0.5 = 0.5208333; y = 0.125*2/3 - 0.125*0.5 = 0.0208333
        {"long first leg, t 0.5", {0, -4, 0}, {0, 0, 0}, {1, 0, 0}, {1, 1, 0}, 0.5f, {0.5208333f, 0.0208333f, 0}},
        // x = 0.140625*2/3 + 0.15625 - 0.046875*0.5 = 0.2265625; y = 0.140625*2/3 - 0.046875*0.5 = 0.0703125
        {"long first leg, t 0.25", {0, -4, 0}, {0, 0, 0}, {1, 0, 0}, {1, 1, 0}, 0.25f, {0.2265625f, 0.0703125f, 0}},
        // p0 on p1: d0 takes d1, and d2 = d1 (legs of equal length), so the intervals cancel:
        // m1 = -(p2-p0)/2 + (p2-p1) = (0.5, 0.5), m2 = (p2-p1) - (p3-p1)/2 + (p3-p2) = (1, 1);
        // x = y = 0.5*0 + 0.125*0.5 + 0.5*1 - 0.125*1 = 0.4375
        {"repeated first point", {0, 0, 0}, {0, 0, 0}, {1, 1, 0}, {2, 2, 0}, 0.5f, {0.4375f, 0.4375f, 0}},
        // A segment whose ends coincide is that point.
        {"segment of one point", {0, 0, 0}, {3, 1, 2}, {3, 1, 2}, {5, 5, 5}, 0.5f, {3, 1, 2}},
    };
    for (const CurveCase& c : cases) ExpectNear(c.expected, Spline::CatmullRom(c.p0, c.p1, c.p2, c.p3, c.t), c.name);
}

// Bezier weights (1-t)^3, 3(1-t)^2 t, 3(1-t) t^2, t^3.
TEST(SplineTest, BezierAgainstHandValues) {
    const CurveCase cases[] = {
        // weights 1/8, 3/8, 3/8, 1/8: x = 3/8 + 1/8 = 0.5, y = 3/8 + 3/8 = 0.75
        {"arch, t 0.5", {0, 0, 0}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0}, 0.5f, {0.5f, 0.75f, 0}},
        // weights 0.421875, 0.421875, 0.140625, 0.015625: x = 0.140625 + 0.015625, y = 0.421875 + 0.140625
        {"arch, t 0.25", {0, 0, 0}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0}, 0.25f, {0.15625f, 0.5625f, 0}},
        {"arch, t 0", {0, 0, 0}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0}, 0.f, {0, 0, 0}},
        {"arch, t 1", {0, 0, 0}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0}, 1.f, {1, 0, 0}},
        // every weight on one point sums to 1
        {"all one point", {2, 3, 4}, {2, 3, 4}, {2, 3, 4}, {2, 3, 4}, 0.3f, {2, 3, 4}},
    };
    for (const CurveCase& c : cases) ExpectNear(c.expected, Spline::Bezier(c.p0, c.p1, c.p2, c.p3, c.t), c.name);
}

TEST(SplineTest, SampledCatmullRomIsExactAtItsPointsAndStraightOnALine) {
    const std::vector<Vector3> bent = {{0, 0, 0}, {1, 2, 0}, {3, 2, 1}, {4, 0, 0}};
    std::vector<Vector3> out;
    Spline::SampleCatmullRom(bent, 8, out);
    ASSERT_EQ(out.size(), 3u * 8 + 1);
    for (size_t i = 0; i < bent.size(); ++i) EXPECT_EQ(out[i * 8], bent[i]) << "control point " << i;

    // Unevenly spaced points on one line: every sample stays on it.
    const Vector3 dir = Vector3(1, 2, -2) / 3.0f;
    const std::vector<Vector3> straight = {dir * 0, dir * 0.1f, dir * 5, dir * 5.5f, dir * 20};
    Spline::SampleCatmullRom(straight, 10, out);
    ASSERT_EQ(out.size(), 41u);
    for (const Vector3& p : out) {
        Vector3 off = p - dir * Vector3::Dot(p, dir);
        EXPECT_LT(off.Magnitude(), 1e-4f) << p << " left the line";
    }

    // Fewer than two points are the points; samples are at least one per segment.
    Spline::SampleCatmullRom(std::vector<Vector3>{{1, 1, 1}}, 8, out);
    EXPECT_EQ(out, (std::vector<Vector3>{{1, 1, 1}}));
    Spline::SampleCatmullRom(bent, 0, out);
    EXPECT_EQ(out, bent);
}

// A line pulled in to one point, or with points doubled up, is drawn without a NaN.
TEST(SplineTest, CoincidentPointsMakeNoNaN) {
    const std::vector<std::vector<Vector3>> lines = {
        {{1, 1, 1}, {1, 1, 1}},
        {{1, 1, 1}, {1, 1, 1}, {1, 1, 1}, {1, 1, 1}},
        {{0, 0, 0}, {0, 0, 0}, {2, 0, 0}, {2, 0, 0}, {2, 1, 0}},
        {{0, 0, 0}, {1e-9f, 0, 0}, {1, 0, 0}},
    };
    std::vector<Vector3> out;
    for (const auto& line : lines) {
        Spline::SampleCatmullRom(line, 6, out);
        for (const Vector3& p : out) EXPECT_TRUE(Finite(p)) << p << " of a line of " << line.size();
        EXPECT_EQ(out.front(), line.front());
        EXPECT_EQ(out.back(), line.back());
    }
}

TEST(SplineTest, SampledBezierPathKeepsItsEndPointsAndDropsAPartSegment) {
    LogCapture log;
    const std::vector<Vector3> path = {{0, 0, 0}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0}, {1, -1, 0}, {2, -1, 0}, {2, 0, 0}};
    std::vector<Vector3> out;
    Spline::SampleBezier(path, 4, out);
    ASSERT_EQ(out.size(), 2u * 4 + 1);
    EXPECT_EQ(out[0], path[0]);
    EXPECT_EQ(out[4], path[3]);
    EXPECT_EQ(out[8], path[6]);
    ExpectNear({0.5f, 0.75f, 0}, out[2], "the first segment's middle");  // as the arch at t 0.5
    EXPECT_EQ(log.Count(LogLevel::Warning), 0) << log.Dump();

    std::vector<Vector3> longer = path;
    longer.push_back({3, 0, 0});
    Spline::SampleBezier(longer, 4, out);
    EXPECT_EQ(out.size(), 9u) << "the extra point makes no segment";
    EXPECT_EQ(log.Count(LogLevel::Warning), 1) << log.Dump();
}

}  // namespace
}  // namespace engine
