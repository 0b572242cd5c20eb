// Easing curves, lerps and the ring buffer of the own tween engine.
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

#include "ui/anim/AnimateBase.h"
#include "ui/anim/EaseCurve.h"
#include "ui/anim/Lerp.h"
#include "ui/anim/LoopingQueue.h"

using namespace MiniAnimation;
using engine::Quaternion;
using engine::Vector3;

namespace {

// One curve with its expected values. They are doubles because the test compares within 1e-9,
// finer than a float can hold near 1.
struct CurveRow {
    MiniCurve curve;
    double at[5];  // x = 0, 0.25, 0.5, 0.75, 1
};

// Worked out from each formula; the less obvious ones show their arithmetic.
const CurveRow kCurves[] = {
    {MiniCurve::None, {0, 0.25, 0.5, 0.75, 1}},
    {MiniCurve::Linear, {0, 0.25, 0.5, 0.75, 1}},
    // 2.70158·x³ − 1.70158·x²: at 1/4 2.70158/64 − 1.70158/16 = 0.0422121875 − 0.10634875
    {MiniCurve::InBack, {0, -0.0641365625, -0.0876975, 0.1825903125, 1}},
    // 2.70158·(x−1)³ + 1 + 1.70158·(x−1)²: at 1/2 −0.3376975 + 1 + 0.425395
    {MiniCurve::OutBack, {0, 0.8174096875, 1.0876975, 1.0641365625, 1}},
    // at 1/4: a = 1.79745475, 0.5·(a − 2.5949095)·0.25 = −0.09968184375
    {MiniCurve::InOutBack, {0, -0.09968184375, 0.5, 1.09968184375, 1}},
    {MiniCurve::InQuad, {0, 1.0 / 16, 1.0 / 4, 9.0 / 16, 1}},
    {MiniCurve::OutQuad, {0, 7.0 / 16, 3.0 / 4, 15.0 / 16, 1}},
    {MiniCurve::InOutQuad, {0, 1.0 / 8, 0.5, 7.0 / 8, 1}},  // 2·x², 1 − 0.5·(2 − 2x)²
    {MiniCurve::InCubic, {0, 1.0 / 64, 1.0 / 8, 27.0 / 64, 1}},
    {MiniCurve::OutCubic, {0, 37.0 / 64, 7.0 / 8, 63.0 / 64, 1}},
    {MiniCurve::InOutCubic, {0, 1.0 / 16, 0.5, 15.0 / 16, 1}},  // 4·x³
    {MiniCurve::InQuart, {0, 1.0 / 256, 1.0 / 16, 81.0 / 256, 1}},
    {MiniCurve::OutQuart, {0, 175.0 / 256, 15.0 / 16, 255.0 / 256, 1}},
    {MiniCurve::InOutQuart, {0, 1.0 / 32, 0.5, 31.0 / 32, 1}},  // 8·x⁴
    {MiniCurve::InQuint, {0, 1.0 / 1024, 1.0 / 32, 243.0 / 1024, 1}},
    {MiniCurve::OutQuint, {0, 781.0 / 1024, 31.0 / 32, 1023.0 / 1024, 1}},
    {MiniCurve::InOutQuint, {0, 1.0 / 64, 0.5, 63.0 / 64, 1}},  // 16·x⁵
    // 1 − cos(π/8), 1 − cos(π/4), 1 − cos(3π/8)
    {MiniCurve::InSine, {0, 1 - 0.9238795325112867, 1 - 0.7071067811865476, 1 - 0.3826834323650898, 1}},
    {MiniCurve::OutSine, {0, 0.3826834323650898, 0.7071067811865476, 0.9238795325112867, 1}},
    // −0.5·(cos(πx) − 1)
    {MiniCurve::InOutSine, {0, 0.5 * (1 - 0.7071067811865476), 0.5, 0.5 * (1 + 0.7071067811865476), 1}},
    // 2^(10x − 10): 2^−7.5, 2^−5, 2^−2.5
    {MiniCurve::InExpo, {0, 0.005524271728019903, 1.0 / 32, 0.17677669529663687, 1}},
    {MiniCurve::OutExpo, {0, 1 - 0.17677669529663687, 1 - 1.0 / 32, 1 - 0.005524271728019903, 1}},
    // 0.5·2^(20x − 10) = 0.5·2^−5; 0.5·(2 − 2^−5)
    {MiniCurve::InOutExpo, {0, 1.0 / 64, 0.5, 1 - 1.0 / 64, 1}},
    // 1 − √(1 − x²): 1 − √(15)/4, 1 − √3/2, 1 − √7/4
    {MiniCurve::InCirc, {0, 1 - 0.9682458365518543, 1 - 0.8660254037844386, 1 - 0.6614378277661477, 1}},
    {MiniCurve::OutCirc, {0, 0.6614378277661477, 0.8660254037844386, 0.9682458365518543, 1}},
    // 0.5·(1 − √(1 − 1/4)), 0.5·(√(3/4) + 1)
    {MiniCurve::InOutCirc, {0, 0.5 * (1 - 0.8660254037844386), 0.5, 0.5 * (0.8660254037844386 + 1), 1}},
    // 1 − BounceOut(1 − x); BounceOut(0.75) = 7.5625·(0.75 − 6/11)² + 0.75 = 0.97265625
    {MiniCurve::InBounce, {0, 0.02734375, 0.234375, 0.52734375, 1}},
    // BounceOut(0.25) = 7.5625/16; BounceOut(0.5) = 7.5625·(1/22)² + 0.75
    {MiniCurve::OutBounce, {0, 0.47265625, 0.765625, 0.97265625, 1}},
    // 0.5·(1 − BounceOut(0.5)); 0.5·(BounceOut(0.5) + 1)
    {MiniCurve::InOutBounce, {0, 0.1171875, 0.5, 0.8828125, 1}},
    // −2^(10x − 10)·sin((10x − 10.75)·2π/3): at 1/4 sin(−5.5π) = 1; at 1/2 sin(−23π/6) = 1/2
    {MiniCurve::InElastic, {0, -0.005524271728019903, -1.0 / 64, 0.08838834764831845, 1}},
    // 2^(−10x)·sin((10x − 0.75)·2π/3) + 1: at 1/2 sin(17π/6) = 1/2 → 1/64 + 1
    {MiniCurve::OutElastic, {0, 0.9116116523516815, 1 + 1.0 / 64, 1.0055242717280199, 1}},
    // at 1/4: b = −6.125·2π/4.5, −0.5·2^−5·sin(b) = 0.01196944442
    {MiniCurve::InOutElastic, {0, 0.011969444423734, 0.5, 0.988030555576266, 1}},
};

}  // namespace

TEST(AnimEase, EveryCurveAtQuarterPoints) {
    // Guards against a row getting lost from the table, since the loop below checks only the
    // curves that have one.
    ASSERT_EQ(std::size(kCurves), 32u);
    // These five inputs are exact in binary, so passing them as floats adds no rounding to the
    // comparison.
    const float xs[5] = {0, 0.25f, 0.5f, 0.75f, 1};
    for (const CurveRow& row : kCurves)
        for (int i = 0; i < 5; ++i)
            EXPECT_NEAR(EaseCurve::Evalute(row.curve, xs[i]), row.at[i], 1e-9)
                << "curve " << static_cast<int>(row.curve) << " at x = " << xs[i];
}

namespace {
// The polynomial curves by their formulas with std::pow, as written: the curves multiply
// instead and must agree within 1e-12, inside 0..1 and outside it.
double PowFormula(MiniCurve curve, double x) {
    // Mode 0 eases in, 1 eases out and any other does both, with p as the exponent. For the last
    // with p = 2, x = 0.25 gives 2 · 0.0625 = 0.125 and x = 0.75 gives 1 - 0.5 · 0.25 = 0.875.
    auto power = [x](int mode, int p) {
        if (mode == 0) return std::pow(x, p);
        if (mode == 1) return 1 - std::pow(1 - x, p);
        return x < 0.5 ? std::pow(2, p - 1) * std::pow(x, p) : 1 - 0.5 * std::pow(2 - 2 * x, p);
    };
    const int id = static_cast<int>(curve);
    // Ids 5 to 16 are read as four groups of three, in, out and in-out, with the exponent rising
    // from 2 to 5. Id 12 gives mode 7 % 3 = 1 and exponent 2 + 7 / 3 = 4, which is OutQuart.
    // Reordering the enum breaks this mapping.
    if (id >= 5 && id <= 16) return power((id - 5) % 3, 2 + (id - 5) / 3);
    // Used by both halves of InOutBack. At x = 0.25 it is 1.79745475, the value worked with in the
    // table above.
    const double a = 7.189819 * x;
    switch (curve) {
        case MiniCurve::InBack: return 2.70158 * std::pow(x, 3) - 1.70158 * std::pow(x, 2);
        case MiniCurve::OutBack: return 2.70158 * std::pow(x - 1, 3) + 1 + 1.70158 * std::pow(x - 1, 2);
        // The halves meet at x = 0.5, where a is 3.5949095: the first gives 0.5 · 1 · 1 and the
        // second 0.5 · (-1 · 1 + 2), both 0.5.
        case MiniCurve::InOutBack:
            return x < 0.5 ? 0.5 * (a - 2.5949095) * std::pow(2 * x, 2)
                           : 0.5 * ((a - 4.5949095) * std::pow(2 * x - 2, 2) + 2);
        default: return x;
    }
}
}  // namespace

TEST(AnimEase, WholePowersMatchTheirFormulas) {
    // Starts at id 2 because None and Linear have no power to check, and stops at 16, the last id
    // that PowFormula covers.
    for (int id = 2; id <= 16; ++id)
        for (int i = -100; i <= 500; ++i) {
            // Both sides get this same float, so the rounding of i / 400 cannot show up as a
            // difference between them.
            const float x = static_cast<float>(i) / 400;  // -0.25 .. 1.25
            const auto curve = static_cast<MiniCurve>(id);
            EXPECT_NEAR(EaseCurve::Evalute(curve, x), PowFormula(curve, x), 1e-12) << "curve " << id << " at " << x;
        }
    // The general power the curves do not use, negative powers included.
    EXPECT_NEAR(AnimateBase::Power(0.3, LEaseMode::EaseInOut, 7), std::pow(2, 6) * std::pow(0.3, 7), 1e-12);
    EXPECT_NEAR(AnimateBase::Power(0.7, LEaseMode::EaseOut, 9), 1 - std::pow(0.3, 9), 1e-12);
    // A negative exponent gives the reciprocal: 2 to the power -3 is 1/8.
    EXPECT_NEAR(AnimateBase::Power(2, LEaseMode::EaseIn, -3), 0.125, 1e-12);
    EXPECT_EQ(AnimateBase::Power(0.5, static_cast<LEaseMode>(3), 2), 0) << "an unknown mode gives 0";
}

TEST(AnimEase, OvershootsAndIdsOutsideTheSetAreLinear) {
    // By the OutElastic formula, 2^-1 · sin(0.25 · 2π/3) + 1 is 0.5 · 0.5 + 1.
    EXPECT_NEAR(EaseCurve::Evalute(MiniCurve::OutElastic, 0.1f), 1.25, 1e-6) << "elastic overshoots early";
    // At 6/11 the squared term is zero and only 0.75 is left. At 8/11 it adds 7.5625 · (2/11)² =
    // 0.25, which makes 1. Neither fraction is exact as a float, hence the wider tolerance.
    EXPECT_NEAR(EaseCurve::Evalute(MiniCurve::OutBounce, 6.0f / 11), 0.75, 1e-6) << "first bounce dip";
    EXPECT_NEAR(EaseCurve::Evalute(MiniCurve::OutBounce, 8.0f / 11), 1.0, 1e-6) << "touches 1 again";
    // The two constants don't subtract to exactly 1 in doubles. Code that needs the precise end
    // value can't take it from the curve, which is why an animation writes its target when it
    // completes.
    EXPECT_DOUBLE_EQ(EaseCurve::Evalute(MiniCurve::InBack, 1), 0.9999999999999998);
    // Ids on either side of the set return x unchanged. The expected value is 0.3f widened to
    // double, which is not the same number as the double 0.3.
    EXPECT_DOUBLE_EQ(EaseCurve::Evalute(static_cast<MiniCurve>(32), 0.3f), static_cast<double>(0.3f));
    EXPECT_DOUBLE_EQ(EaseCurve::Evalute(static_cast<MiniCurve>(-4), 0.3f), static_cast<double>(0.3f));
    EXPECT_DOUBLE_EQ(EaseCurve::Evalute(MiniCurve::InQuad, 2), 4.0) << "inputs are not clamped";
    // The formula takes the root of 1 - 4 here. NaN compares unequal to everything, itself
    // included, so it needs isnan.
    EXPECT_TRUE(std::isnan(EaseCurve::Evalute(MiniCurve::InCirc, 2))) << "circle outside 0..1";
}

TEST(AnimLerp, BlendsUnclampedExceptRotations) {
    EXPECT_FLOAT_EQ(Lerp::FloatLerp(2, 4, 1.5f), 5);
    // The blend is 2.6, which truncation would turn into 2.
    EXPECT_EQ(Lerp::IntLerp(0, 10, 0.26f), 3) << "rounds to nearest";
    Vector3 v = Lerp::Vector3Lerp({0, 0, 0}, {2, 4, 6}, 0.5f);
    EXPECT_EQ(v, (Vector3{1, 2, 3}));
    engine::Color c = Lerp::ColorLerp({0, 0, 0, 0}, {1, 1, 1, 1}, 1.5f);
    EXPECT_FLOAT_EQ(c.a, 1.5f) << "colours may leave 0..1";

    Quaternion a = Quaternion::Euler(0, 0, 0);
    Quaternion b = Quaternion::Euler(0, 90, 0);
    // At factor 1.5 an unclamped blend would turn to 135 degrees. The result stays at b, 90
    // degrees.
    EXPECT_LT(Quaternion::Angle(Lerp::QuaternionLerp(a, b, 1.5f), b), 0.01f) << "factor limited to 1";
    EXPECT_LT(Quaternion::Angle(Lerp::QuaternionLerp(a, b, 0), a), 0.01f);
    EXPECT_NEAR(Quaternion::Angle(Lerp::QuaternionLerp(a, b, 0.5f), a), 45.0f, 0.5f);
}

TEST(AnimLerp, DoublesBlendInDoublePrecision) {
    // Floats are 64 apart near 1e9: a float blend could not land between the ends.
    const double start = 1e9, end = 1e9 + 1;
    // Doubles near 1e9 lie about 1e-7 apart, so both the half and the quarter can be represented.
    EXPECT_DOUBLE_EQ(Lerp::DoubleLerp(start, end, 0.5f), 1e9 + 0.5);
    EXPECT_DOUBLE_EQ(Lerp::DoubleLerp(start, end, 0.25f), 1e9 + 0.25);
}

TEST(AnimQueue, KeepsOrderWhileCapacityFollowsCount) {
    LoopingQueue<int> q;
    EXPECT_EQ(q.Capacity(), 10);
    // The eleventh item finds all ten slots taken and doubles the capacity to 20.
    for (int i = 1; i <= 12; ++i) q.Enqueue(i);
    EXPECT_EQ(q.Capacity(), 20);
    EXPECT_EQ(q.Peek(), 1);
    EXPECT_EQ(q.Tail(), 12);
    // 20 → 10 at 5 left, 10 → 5 at 2 left, 5 → 2 at 1 left, 2 → 1 at 0 left
    const int capacityAfter[12] = {20, 20, 20, 20, 20, 20, 10, 10, 10, 5, 2, 1};
    // After i removals 12 - i items are left. The capacity halves, rounding down, once the count
    // falls to a quarter of it, also rounded down: the seventh removal leaves 5 of 20, and the
    // tenth leaves 2 of 10.
    for (int i = 1; i <= 12; ++i) {
        EXPECT_EQ(q.Dequeue(), i);
        EXPECT_EQ(q.Capacity(), capacityAfter[i - 1]) << "after dequeuing " << i;
    }
    EXPECT_TRUE(q.isEmpty());
}

// Eight items go in and four come out, which leaves more than the 2 at which ten slots would
// shrink. Five more make nine, so the newest ones reuse slots freed at the front and the capacity
// stays 10.
TEST(AnimQueue, WrapsAroundTheEnd) {
    LoopingQueue<int> q;
    for (int i = 0; i <= 7; ++i) q.Enqueue(i);
    for (int i = 0; i < 4; ++i) q.Dequeue();
    for (int i = 8; i <= 12; ++i) q.Enqueue(i);
    EXPECT_EQ(q.Array().First(), 4);
    // The 3 has already been dequeued. It is the old content of the one free slot, so the
    // underlying array can show values that are no longer in the queue.
    EXPECT_EQ(q.Array().Last(), 3);
    EXPECT_EQ(q.Capacity(), 10);
    for (int i = 4; i <= 12; ++i) EXPECT_EQ(q.Dequeue(), i);
}

TEST(AnimQueue, TextAndEmptyQueue) {
    LoopingQueue<int> q;
    EXPECT_EQ(q.ToString(), "Queue:font[]Trail");
    q.Enqueue(1);
    q.Enqueue(2);
    q.Enqueue(3);
    EXPECT_EQ(q.ToString(), "Queue:font[1,2,3]Trail");
    LoopingQueue<int> empty;
    // Peek and Tail answer an empty queue with 0 for int, whereas Dequeue throws. A caller for
    // whom 0 is a valid item has to ask isEmpty first.
    EXPECT_EQ(empty.Peek(), 0);
    EXPECT_EQ(empty.Tail(), 0);
    try {
        empty.Dequeue();
        FAIL() << "Dequeue of an empty queue must throw";
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), "Array Empty");
    }
}

TEST(AnimQueue, NeverShrinksBelowOneSlot) {
    // Halving one slot used to leave none, and doubling none stays none: the next store
    // wrote past the end.
    LoopingQueue<int> q(1);
    // Each round empties the queue again, so the shrink step is reached three times at the
    // smallest capacity.
    for (int round = 0; round < 3; ++round) {
        q.Enqueue(round);
        EXPECT_EQ(q.Dequeue(), round);
        EXPECT_EQ(q.Capacity(), 1) << "round " << round;
    }
    q.Enqueue(7);
    // With one slot taken, this store has to double the capacity from 1 to 2 and keep the 7 in
    // front.
    q.Enqueue(8);
    EXPECT_EQ(q.Capacity(), 2);
    EXPECT_EQ(q.Dequeue(), 7);
    EXPECT_EQ(q.Dequeue(), 8);
    EXPECT_GE(q.Capacity(), 1);
    // A requested capacity of 0 must still leave room for an item, because doubling alone could
    // never make any.
    LoopingQueue<int> zero(0);
    zero.Enqueue(5);
    EXPECT_EQ(zero.Dequeue(), 5);
}
