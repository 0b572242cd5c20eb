/*
 * Checks the engine's scalar, vector, quaternion, colour, rect and animation-curve maths against
 * numbers worked by hand, against glm, and by sending values through a conversion and back.
 * Results that pass through rounding are compared within a tolerance, while clamped, snapped or
 * stored values are compared exactly. Orientations are mostly compared by the angle between them
 * or by what they do to a vector, since one orientation can be written in several ways. Tests that
 * feed in bad input create a log capture first and then check both the fallback value and the
 * message. Random tests use fixed seeds and print the failing angles.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <random>

#define GLM_ENABLE_EXPERIMENTAL
#include <glm/gtc/quaternion.hpp>
#include <glm/gtx/euler_angles.hpp>

#include "engine/base/Json.h"
#include "engine/base/Log.h"
#include "engine/math/Math.h"

namespace engine {
namespace {

// Absolute slack for results of about unit size and for some angles in degrees. Tests whose values
// collect more rounding pass a wider bound of their own.
constexpr float kTol = 1e-4f;

// Measures the distance between the two points, so one tolerance bounds the error of all three
// components together. A NaN distance fails too, because NaN < tol is false.
void ExpectNear(Vector3 expected, Vector3 actual, float tol, const std::string& what) {
    EXPECT_LT(Vector3::Distance(expected, actual), tol) << what << ": expected " << expected << " got " << actual;
}

// --- Mathf -----------------------------------------------------------------

struct ScalarCase {
    const char* name;
    // Holds a call rather than a value, so a row runs only when the loop reaches it and int
    // results can share the table after a cast to float.
    std::function<float()> actual;
    float expected;
};

TEST(MathfTest, ScalarHelpersTable) {
    const ScalarCase cases[] = {
        {"Repeat(-1, 3)", [] { return Mathf::Repeat(-1, 3); }, 2},
        {"Repeat(7.5, 3)", [] { return Mathf::Repeat(7.5f, 3); }, 1.5f},
        {"Repeat(-3, 3)", [] { return Mathf::Repeat(-3, 3); }, 0},
        {"Repeat(x, 0)", [] { return Mathf::Repeat(5, 0); }, 0},
        {"PingPong(-1, 3)", [] { return Mathf::PingPong(-1, 3); }, 1},
        {"PingPong(4, 3)", [] { return Mathf::PingPong(4, 3); }, 2},
        {"PingPong(-4, 3)", [] { return Mathf::PingPong(-4, 3); }, 2},
        {"PingPong(7, 3)", [] { return Mathf::PingPong(7, 3); }, 1},
        {"DeltaAngle(10, 350)", [] { return Mathf::DeltaAngle(10, 350); }, -20},
        {"DeltaAngle(350, 10)", [] { return Mathf::DeltaAngle(350, 10); }, 20},
        {"DeltaAngle(1080, 90)", [] { return Mathf::DeltaAngle(1080, 90); }, 90},
        {"DeltaAngle(-720, 180)", [] { return Mathf::DeltaAngle(-720, 180); }, 180},
        {"LerpAngle(350, 10, .5)", [] { return Mathf::LerpAngle(350, 10, 0.5f); }, 360},
        {"LerpAngle clamps t", [] { return Mathf::LerpAngle(0, 90, 2); }, 90},
        {"MoveTowardsAngle wraps", [] { return Mathf::MoveTowardsAngle(350, 10, 5); }, 355},
        {"MoveTowardsAngle lands", [] { return Mathf::MoveTowardsAngle(350, 10, 50); }, 10},
        {"MoveTowards lands", [] { return Mathf::MoveTowards(0, 1, 5); }, 1},
        {"MoveTowards steps", [] { return Mathf::MoveTowards(0, -10, 3); }, -3},
        {"Lerp clamps", [] { return Mathf::Lerp(2, 4, 1.5f); }, 4},
        {"LerpUnclamped", [] { return Mathf::LerpUnclamped(2, 4, 1.5f); }, 5},
        {"InverseLerp", [] { return Mathf::InverseLerp(10, 20, 12.5f); }, 0.25f},
        {"InverseLerp a==b", [] { return Mathf::InverseLerp(3, 3, 7); }, 0},
        {"InverseLerp clamps", [] { return Mathf::InverseLerp(10, 20, 30); }, 1},
        {"Sign(0)", [] { return Mathf::Sign(0); }, 1},
        {"Sign(-0.1)", [] { return Mathf::Sign(-0.1f); }, -1},
        {"RoundToInt(0.5)", [] { return float(Mathf::RoundToInt(0.5f)); }, 0},
        {"RoundToInt(1.5)", [] { return float(Mathf::RoundToInt(1.5f)); }, 2},
        {"RoundToInt(2.5)", [] { return float(Mathf::RoundToInt(2.5f)); }, 2},
        {"RoundToInt(-2.5)", [] { return float(Mathf::RoundToInt(-2.5f)); }, -2},
        {"RoundToInt(-1.5)", [] { return float(Mathf::RoundToInt(-1.5f)); }, -2},
        {"RoundToInt(2.6)", [] { return float(Mathf::RoundToInt(2.6f)); }, 3},
        {"RoundToInt(NaN)", [] { return float(Mathf::RoundToInt(std::nanf(""))); }, 0},
        {"FloorToInt(-0.5)", [] { return float(Mathf::FloorToInt(-0.5f)); }, -1},
        {"CeilToInt(-0.5)", [] { return float(Mathf::CeilToInt(-0.5f)); }, 0},
        {"Clamp int", [] { return float(Mathf::Clamp(7, 0, 5)); }, 5},
    };
    for (const auto& c : cases) EXPECT_NEAR(c.expected, c.actual(), 1e-5f) << c.name;
    // Converting an out-of-range float to int is undefined in C++, so the range must be checked
    // before the cast. The comparison is made in int because the largest int, as a float, rounds
    // up to 2147483648.
    EXPECT_EQ(std::numeric_limits<int>::max(), Mathf::RoundToInt(1e20f)) << "saturates, no UB";
}

// The pairs bracket the relative tolerance. At 1e6 a gap of 0.5 is 5e-7 of the value and passes;
// at 1 a gap of 1e-5 fails. Against zero a relative test has nothing to scale by, so even 1e-7
// counts as different.
TEST(MathfTest, ApproximatelyIsRelativeAndWorksNearZero) {
    EXPECT_TRUE(Mathf::Approximately(1.0f, 1.0f + 1e-7f));
    EXPECT_FALSE(Mathf::Approximately(1.0f, 1.00001f));
    EXPECT_TRUE(Mathf::Approximately(1e6f, 1e6f + 0.5f)) << "tolerance grows with magnitude";
    EXPECT_FALSE(Mathf::Approximately(0.0f, 1e-7f)) << "no absolute slack beyond a few denormals";
    EXPECT_TRUE(Mathf::Approximately(0.0f, -0.0f));
    EXPECT_TRUE(Mathf::Approximately(0.1f + 0.2f, 0.3f));
}

// Simulated 60 Hz frames, as the game loop feeds them.
TEST(MathfTest, SmoothDampReachesTargetWithoutOvershoot) {
    // Both directions are run because an overshoot check can be right for one sign only.
    // Multiplying by the target's sign folds the run to -10 onto the run to 10, so a single bound
    // serves both.
    for (float target : {10.0f, -10.0f}) {
        float current = 0;
        float velocity = 0;
        for (int frame = 0; frame < 300; ++frame) {
            // The velocity is read and written by each call. It is the state that carries the
            // motion from frame to frame, so it must outlive the loop body and belong to one
            // damped value only.
            current = Mathf::SmoothDamp(current, target, velocity, 0.3f, Mathf::Infinity, 1.0f / 60.0f);
            ASSERT_LE(current * Mathf::Sign(target), 10.0f) << "overshot at frame " << frame;
        }
        EXPECT_NEAR(target, current, 1e-3f);
        EXPECT_NEAR(0.0f, velocity, 1e-2f);
    }
}

TEST(MathfTest, SmoothDampEdgeCases) {
    // Arriving fast: the step would land past the target, so it stops on it.
    float velocity = 100;
    // One unit to go at 100 units per second with a 0.1 s step would carry the value far past 1.
    // The exact comparison demands the target itself, not a value near it.
    EXPECT_EQ(1.0f, Mathf::SmoothDamp(0, 1, velocity, 0.3f, Mathf::Infinity, 0.1f));
    // The speed must be cleared on arrival, or the next frame would carry the value past the
    // target.
    EXPECT_EQ(0.0f, velocity);

    // A paused frame changes nothing and must not poison the velocity with NaN.
    velocity = 2;
    // With no distance to go and no time passed, a velocity worked out as distance over time would
    // be 0 / 0.
    EXPECT_EQ(5.0f, Mathf::SmoothDamp(5, 5, velocity, 0.3f, Mathf::Infinity, 0.0f));
    EXPECT_EQ(2.0f, velocity);

    // maxSpeed slows the approach from far away.
    float fast = 0, fastV = 0, slow = 0, slowV = 0;
    // Thirty frames are half a second, so a cap of 10 units per second allows only about 5 of the
    // 100 units. Each run needs its own velocity variable.
    for (int i = 0; i < 30; ++i) {
        fast = Mathf::SmoothDamp(fast, 100, fastV, 0.3f, Mathf::Infinity, 1.0f / 60.0f);
        slow = Mathf::SmoothDamp(slow, 100, slowV, 0.3f, 10.0f, 1.0f / 60.0f);
    }
    EXPECT_LT(slow, fast * 0.5f) << "slow " << slow << " fast " << fast;
}

// --- Vector ----------------------------------------------------------------

TEST(VectorTest, DirectionsAndHelpers) {
    // The operand order matters: swapping up and forward would give the opposite vector.
    EXPECT_EQ(Vector3::right(), Vector3::Cross(Vector3::up(), Vector3::forward())) << "left-handed frame";
    EXPECT_EQ(Vector3::zero(), Vector3::zero().Normalized()) << "no NaN from a zero vector";
    EXPECT_NEAR(90.0f, Vector3::Angle(Vector3::up(), Vector3::right()), kTol);
    EXPECT_NEAR(180.0f, Vector2::Angle({1, 0}, {-3, 0}), kTol);
    // A zero vector has no direction, so its angle is defined as 0 instead of coming from a
    // division by zero length.
    EXPECT_EQ(0.0f, Vector3::Angle(Vector3::zero(), Vector3::up()));
    // The length of (3, 4, 0) is 5, so a step of 5 arrives. A step of 1 goes a fifth of the way,
    // to (0.6, 0.8, 0).
    EXPECT_EQ(Vector3(3, 4, 0), Vector3::MoveTowards({0, 0, 0}, {3, 4, 0}, 5.0f)) << "lands exactly";
    ExpectNear({0.6f, 0.8f, 0}, Vector3::MoveTowards({0, 0, 0}, {3, 4, 0}, 1.0f), kTol, "MoveTowards step");
    ExpectNear({0.6f, 0.8f, 0}, Vector3::ClampMagnitude({3, 4, 0}, 1.0f), kTol, "ClampMagnitude");
    // A vector already shorter than the limit comes back unscaled.
    EXPECT_EQ(Vector2(1, 2), Vector2::ClampMagnitude({1, 2}, 10.0f));
    EXPECT_EQ(Vector3(2, 3, 4), Vector3::Lerp({0, 0, 0}, {2, 3, 4}, 7.0f)) << "Lerp clamps t";
    EXPECT_EQ(Vector3(1, 2, 0), Vector3(Vector2(1, 2)));
    EXPECT_EQ(Vector2(1, 2), Vector2(Vector4(1, 2, 3, 4)));
    EXPECT_EQ(Vector4(1, 2, 3, 1), Vector4(Vector3(1, 2, 3), 1.0f));
    Vector3 v{1, 2, 3};
    // The index operator gives a reference into the vector, so writing through index 2 changes z.
    v[2] = 9;
    EXPECT_EQ(9.0f, v.z);
}

// --- Quaternion ------------------------------------------------------------

glm::vec3 ToGlm(Vector3 v) { return {v.x, v.y, v.z}; }
// Components are copied straight across both ways, with no axis flipped or swapped, so the glm
// comparison also covers the sense in which angles turn.
Vector3 FromGlm(glm::vec3 v) { return {v.x, v.y, v.z}; }

TEST(QuaternionTest, KnownRotations) {
    ExpectNear(Vector3::right(), Quaternion::Euler(0, 90, 0) * Vector3::forward(), kTol, "yaw 90");
    ExpectNear(Vector3::down(), Quaternion::Euler(90, 0, 0) * Vector3::forward(), kTol, "pitch 90 looks down");
    ExpectNear(Vector3::up(), Quaternion::Euler(0, 0, 90) * Vector3::right(), kTol, "roll 90");
    // Roll is applied before pitch, pitch before yaw.
    const Quaternion q = Quaternion::Euler(30, 60, 45);
    // In a quaternion product the rightmost factor acts on the vector first, so the factors stand
    // in the reverse of the order in which they are applied.
    const Quaternion composed = Quaternion::Euler(0, 60, 0) * Quaternion::Euler(30, 0, 0) * Quaternion::Euler(0, 0, 45);
    EXPECT_LT(Quaternion::Angle(q, composed), 1e-2f);
    ExpectNear(Vector3::right(), Quaternion::LookRotation(Vector3::right()) * Vector3::forward(), kTol, "LookRotation");
    ExpectNear(Vector3::up(), Quaternion::LookRotation(Vector3::right()) * Vector3::up(), kTol, "keeps up");
    EXPECT_NEAR(90.0f, Quaternion::Angle(Quaternion::identity(), Quaternion::AngleAxis(90, Vector3::up())), kTol);
}

// glm is an independent implementation of the same matrices: Y * X * Z Euler order.
TEST(QuaternionTest, MatchesGlmOnRandomEulerAngles) {
    std::mt19937 rng(7);
    std::uniform_real_distribution<float> angle(-360.0f, 360.0f), coord(-5.0f, 5.0f);
    for (int i = 0; i < 200; ++i) {
        // Braced initialisers are evaluated left to right, so x, y and z take their draws from the
        // seeded generator in a fixed order.
        const Vector3 e{angle(rng), angle(rng), angle(rng)};
        const Vector3 v{coord(rng), coord(rng), coord(rng)};
        // glm takes the angles in the order of its name, Y first, and in radians, whereas the
        // engine takes x, y, z in degrees.
        const glm::mat4 m = glm::eulerAngleYXZ(glm::radians(e.y), glm::radians(e.x), glm::radians(e.z));
        const Vector3 expected = FromGlm(glm::vec3(m * glm::vec4(ToGlm(v), 0.0f)));
        // The tolerance is ten times kTol, as coordinates reach 5 and angles a full turn either
        // way, which magnifies float error.
        ExpectNear(expected, Quaternion::Euler(e) * v, 1e-3f, "Euler" + e.ToString());
    }
}

TEST(QuaternionTest, EulerRoundTrip) {
    std::mt19937 rng(11);
    // Pitch stays a degree short of straight up and down, where yaw and roll turn about the same
    // line and cannot be told apart.
    std::uniform_real_distribution<float> pitch(-89.0f, 89.0f), other(-360.0f, 360.0f);
    for (int i = 0; i < 200; ++i) {
        const Quaternion q = Quaternion::Euler(pitch(rng), other(rng), other(rng));
        const Vector3 e = q.EulerAngles();
        // Each angle must lie in the half-open range [0, 360), so a full turn has to be reported
        // as 0.
        for (int c = 0; c < 3; ++c) {
            EXPECT_GE(e[c], 0.0f) << e;
            EXPECT_LT(e[c], 360.0f) << e;
        }
        // Compares orientations, not angle triples: a yaw of -300 rightly comes back as 60.
        EXPECT_LT(Quaternion::Angle(q, Quaternion::Euler(e)), 0.05f) << "angles " << e;
    }
    ExpectNear({10, 20, 30}, Quaternion::Euler(10, 20, 30).EulerAngles(), 1e-2f, "exact angles back");
    ExpectNear({350, 0, 0}, Quaternion::Euler(-10, 0, 0).EulerAngles(), 1e-2f, "negative wraps to 0..360");
    // A tiny negative angle from rounding, wrapped by adding 360, would show up here as almost a
    // full turn.
    ExpectNear(Vector3::zero(), Quaternion::identity().EulerAngles(), 1e-6f, "identity is zero, not 360");
    // Straight down: yaw and roll collapse; the rotation must survive.
    const Quaternion down = Quaternion::Euler(90, 30, 20);
    // At pitch 90 only the difference of yaw and roll counts: (90, 30, 20) is the same turn as
    // (90, 10, 0). The angles may therefore change, but not the orientation they describe.
    EXPECT_LT(Quaternion::Angle(down, Quaternion::Euler(down.EulerAngles())), 0.1f);
}

TEST(QuaternionTest, InterpolationAndInverse) {
    const Quaternion a = Quaternion::identity();
    const Quaternion b = Quaternion::Euler(0, 90, 0);
    const Quaternion mid = Quaternion::Slerp(a, b, 0.5f);
    EXPECT_NEAR(45.0f, Quaternion::Angle(a, mid), 1e-2f);
    ExpectNear(Quaternion::Euler(0, 45, 0) * Vector3::forward(), mid * Vector3::forward(), kTol, "slerp midpoint");
    EXPECT_NEAR(90.0f, Quaternion::Angle(a, Quaternion::Slerp(a, b, 3.0f)), 1e-2f) << "Slerp clamps t";
    // -b is the same orientation; interpolation still takes the short way.
    const Quaternion negB{-b.x, -b.y, -b.z, -b.w};
    // As four-component vectors, a and -b are 135 degrees apart, with a negative dot product.
    // Blending them as they stand would put the midpoint 135 degrees of rotation from a; negating
    // one end first gives the 45 degrees expected.
    EXPECT_NEAR(45.0f, Quaternion::Angle(a, Quaternion::Slerp(a, negB, 0.5f)), 1e-2f);
    EXPECT_NEAR(45.0f, Quaternion::Angle(a, Quaternion::Lerp(a, negB, 0.5f)), 1e-2f);

    EXPECT_NEAR(10.0f, Quaternion::Angle(a, Quaternion::RotateTowards(a, b, 10.0f)), 1e-2f);
    // A limit above the 90 degrees that remain gives the target itself, not a turn beyond it.
    EXPECT_EQ(b, Quaternion::RotateTowards(a, b, 1000.0f));

    const Quaternion q = Quaternion::Euler(12, 34, 56);
    EXPECT_LT(Quaternion::Angle(Quaternion::identity(), q * Quaternion::Inverse(q)), 1e-2f);
}

TEST(QuaternionTest, DegenerateInputsAreSafe) {
    LogCapture log;
    EXPECT_EQ(Quaternion::identity(), Quaternion::LookRotation(Vector3::zero()));
    EXPECT_TRUE(log.Contains("zero forward")) << log.Dump();
    // up parallel to forward: still faces the requested way.
    ExpectNear(Vector3::up(), Quaternion::LookRotation(Vector3::up()) * Vector3::forward(), kTol, "look up");
    // Opposite vectors have a zero cross product, so the axis cannot come from it and any
    // perpendicular one will do. The test therefore checks where forward ends up, not which axis
    // was used.
    ExpectNear(Vector3::back(), Quaternion::FromToRotation(Vector3::forward(), Vector3::back()) * Vector3::forward(),
               kTol, "opposite FromTo");
    EXPECT_EQ(Quaternion::identity(), Quaternion::AngleAxis(45, Vector3::zero()));
}

// --- Color and Rect --------------------------------------------------------

TEST(ColorTest, HexParseAndRoundTrip) {
    EXPECT_EQ(Color32(255, 136, 0, 255), Color32(*Color::ParseHtmlColor("#FF8800")));
    // Each short digit is doubled: f becomes FF, 8 becomes 88 and 0 becomes 00.
    EXPECT_EQ(Color32(255, 136, 0, 255), Color32(*Color::ParseHtmlColor("#f80"))) << "short form";
    EXPECT_EQ(Color32(0x12, 0x34, 0x56, 0x78), Color32(*Color::ParseHtmlColor("#12345678")));
    // Compares a colour with an optional, which is equal only if it holds that colour, so a failed
    // parse fails the check without being dereferenced.
    EXPECT_EQ(Color::red(), Color::ParseHtmlColor("red"));
    // Covers the empty string, no digits, a missing #, five digits, non-hex letters, ten digits
    // and a name in the wrong case.
    for (const char* bad : {"", "#", "FF8800", "#FF880", "#GG8800", "#FF8800AA00", "Red"})
        EXPECT_FALSE(Color::ParseHtmlColor(bad).has_value()) << '"' << bad << '"';

    // In hex, 18, 52, 86 and 120 are 12, 34, 56 and 78, so a swapped channel shows in the text.
    const Color c = Color::FromRGB255(18, 52, 86, 120);
    EXPECT_EQ("#12345678", c.ToHex());
    EXPECT_EQ("#123456", c.ToHex(false));
    EXPECT_EQ(c, Color::ParseHtmlColor(c.ToHex()));
    EXPECT_EQ("#FF0000FF", Color(2, -1, 0, 1).ToHex()) << "out-of-range channels clamp";
}

TEST(ColorTest, Color32ConversionAndLerp) {
    // Tries every byte value, since i / 255 * 255 can land just under i in float and truncating
    // instead of rounding would lose one.
    for (int i = 0; i < 256; ++i) {
        const Color32 c(std::uint8_t(i), 0, 255, std::uint8_t(255 - i));
        ASSERT_EQ(c, Color32(Color(c))) << "byte " << i << " must survive the float round trip";
    }
    EXPECT_EQ(Color(0.5f, 0.5f, 0.5f, 1), Color::Lerp(Color::black(), Color::white(), 0.5f));
    EXPECT_EQ(Color::white(), Color::Lerp(Color::black(), Color::white(), 2.0f));
}

TEST(RectTest, EdgesContainsOverlaps) {
    // MinMaxRect takes edges, while the constructor takes position and size: 5 - 1 = 4 wide and 4
    // - 2 = 2 high.
    const Rect r = Rect::MinMaxRect(1, 2, 5, 4);
    EXPECT_EQ(Rect(1, 2, 4, 2), r);
    EXPECT_EQ(Vector2(3, 3), r.center());
    EXPECT_TRUE(r.Contains({1, 2})) << "min edge is inside";
    EXPECT_FALSE(r.Contains({5, 3})) << "max edge is outside";
    EXPECT_TRUE(r.Overlaps({4, 3, 10, 10}));
    // The other rect starts at x = 5, exactly where this one ends, in keeping with the open max
    // edge.
    EXPECT_FALSE(r.Overlaps({5, 2, 1, 1})) << "touching is not overlapping";
}

// --- AnimationCurve --------------------------------------------------------

TEST(AnimationCurveTest, EvaluatesHermiteAndClamps) {
    // Keys (0, 0, out 1) and (2, 4, in 0); at t = 1, s = 0.5:
    // h00 = .5, h10 = .125, h01 = .5, h11 = -.125 -> 0 + .125*2*1 + .5*4 + 0 = 2.25
    AnimationCurve curve({{2, 4, 0, 0}, {0, 0, 0, 1}});
    EXPECT_EQ(0.0f, curve.Keys()[0].time) << "keys sorted";
    EXPECT_NEAR(2.25f, curve.Evaluate(1.0f), 1e-5f);
    // Before the first key and after the last the curve holds that key's value and does not extend
    // the tangent.
    EXPECT_EQ(0.0f, curve.Evaluate(-5.0f));
    EXPECT_EQ(4.0f, curve.Evaluate(9.0f));

    EXPECT_NEAR(3.5f, AnimationCurve::Linear(1, 2, 3, 5).Evaluate(2.0f), 1e-5f);
    const AnimationCurve ease = AnimationCurve::EaseInOut(0, 0, 1, 1);
    EXPECT_NEAR(0.5f, ease.Evaluate(0.5f), 1e-5f);
    EXPECT_NEAR(0.028f, ease.Evaluate(0.1f), 1e-5f) << "slow start: 3s^2 - 2s^3";

    EXPECT_EQ(0.0f, AnimationCurve().Evaluate(1.0f));
    // With one key there is no segment to interpolate, so its value holds at any time.
    EXPECT_EQ(7.0f, AnimationCurve({{3, 7}}).Evaluate(-1.0f));

    // An infinite tangent must be caught before the Hermite sum, where it would make the result
    // infinite or NaN.
    AnimationCurve stepped({{0, 1, 0, Mathf::Infinity}, {1, 5}});
    EXPECT_EQ(1.0f, stepped.Evaluate(0.99f)) << "infinite tangent holds the value";
}

TEST(AnimationCurveTest, AddKeyKeepsOrder) {
    AnimationCurve curve;
    // AddKey returns the index at which the key landed: time 5 gets 0, time 1 goes in front and
    // gets 0, and time 3 falls between them at 1.
    EXPECT_EQ(0, curve.AddKey(5, 1));
    EXPECT_EQ(0, curve.AddKey(1, 2));
    EXPECT_EQ(1, curve.AddKey(3, 3));
    EXPECT_EQ(-1, curve.AddKey(3, 9)) << "duplicate time rejected";
    ASSERT_EQ(3, curve.KeyCount());
    // The value is still 3, so the rejected key did not overwrite it with 9.
    EXPECT_EQ(3.0f, curve.Keys()[1].value);
}

TEST(AnimationCurveTest, JsonRoundTripAndBadInput) {
    const AnimationCurve curve({{0, 1, 0, 0.5f}, {2, 3.1f, -1, Mathf::Infinity}});
    const Json json = curve.ToJson();
    // JSON has no infinity, so null stands for it. The float nearest 3.1, widened to double, would
    // print as 3.0999999..., yet the text must say 3.1 and still read back as the same float.
    EXPECT_EQ(R"({"keys":[[0.0,1.0,0.0,0.5],[2.0,3.1,-1.0,null]]})", json.dump()) << "stepped tangent as null";
    const AnimationCurve back = AnimationCurve::FromJson(json);
    ASSERT_EQ(2, back.KeyCount());
    EXPECT_EQ(3.1f, back.Keys()[1].value);
    EXPECT_EQ(-1.0f, back.Keys()[1].inTangent);
    EXPECT_TRUE(std::isinf(back.Keys()[1].outTangent));
    EXPECT_EQ(curve.Evaluate(0.7f), back.Evaluate(0.7f));

    LogCapture log;
    // Two entries survive: [0,1], whose tangents may be left out, and [4,5,1,1]. A string, a lone
    // time and a non-numeric tangent are skipped, with one warning for all three.
    const AnimationCurve partial = AnimationCurve::FromJson(Json::parse(R"({"keys":[[0,1],"x",[1],[2,3,"a",0],[4,5,1,1]]})"));
    EXPECT_EQ(2, partial.KeyCount());
    EXPECT_EQ(1, log.Count(LogLevel::Warning)) << log.Dump();
    EXPECT_TRUE(log.Contains("skipped 3")) << log.Dump();

    log.Clear();
    // A root of the wrong shape gives an empty curve and one warning, not an exception.
    EXPECT_EQ(0, AnimationCurve::FromJson(Json::parse("[1,2]")).KeyCount());
    EXPECT_EQ(1, log.Count(LogLevel::Warning)) << log.Dump();
}

}  // namespace
}  // namespace engine
