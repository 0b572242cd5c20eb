#pragma once
// The easing formulas, one family per function, each serving in, out and in-out. Doubles in
// and out; nothing is clamped, so overshooting curves and inputs outside 0..1 pass through.
//
// Whole powers are multiplications, never std::pow, and the polynomial families are inline:
// a tween evaluates its curve on every step.
#include "ui/anim/MiniCurve.h"

namespace MiniAnimation {

class AnimateBase {
public:
    static double Back(double x, LEaseMode mode);
    static double Bounce(double x, LEaseMode mode);
    static double Circle(double x, LEaseMode mode);
    // Any whole power; the curves use the fixed ones below.
    static double Power(double x, LEaseMode mode, int power);
    static double Quadratic(double x, LEaseMode mode) { return PowerOf<2>(x, mode); }
    static double Cubic(double x, LEaseMode mode) { return PowerOf<3>(x, mode); }
    static double Quartic(double x, LEaseMode mode) { return PowerOf<4>(x, mode); }
    static double Quintic(double x, LEaseMode mode) { return PowerOf<5>(x, mode); }
    static double Elastic(double x, LEaseMode mode);
    static double Exponential(double x, LEaseMode mode);
    static double Sine(double x, LEaseMode mode);

    // The out-bounce the three bounce variants share.
    static double BounceOut(double x);

    // x^P by multiplication.
    template <int P>
    static constexpr double Pow(double x) {
        static_assert(P >= 1);
        double r = x;
        for (int i = 1; i < P; ++i) r *= x;
        return r;
    }
    // Power with P fixed: 2^(P − 1) is a constant.
    template <int P>
    static double PowerOf(double x, LEaseMode mode) {
        switch (mode) {
            case LEaseMode::EaseIn:  // x^p
                return Pow<P>(x);
            case LEaseMode::EaseOut:  // 1 − (1 − x)^p
                return 1 - Pow<P>(1 - x);
            case LEaseMode::EaseInOut: {  // x < 0.5: 2^(p − 1)·x^p; else 1 − 0.5·(2 − 2x)^p
                // Both halves, then a select: which half a tween is in is not predictable.
                const double low = static_cast<double>(1 << (P - 1)) * Pow<P>(x);
                const double high = 1 - 0.5 * Pow<P>(2 - 2 * x);
                return x < 0.5 ? low : high;
            }
        }
        return 0;
    }
};

inline double AnimateBase::Back(double x, LEaseMode mode) {
    switch (mode) {
        case LEaseMode::EaseIn:  // 2.70158·x³ − 1.70158·x²
            return 2.70158 * x * x * x - 1.70158 * x * x;
        case LEaseMode::EaseOut: {  // 2.70158·(x − 1)³ + 1 + 1.70158·(x − 1)²
            const double d = x - 1;
            return 2.70158 * (d * d * d) + 1 + 1.70158 * (d * d);
        }
        case LEaseMode::EaseInOut: {  // a = 7.189819·x; x < 0.5: 0.5·(a − 2.5949095)·(2x)²; else 0.5·((a − 4.5949095)·(2x − 2)² + 2)
            const double a = 7.189819 * x;
            if (x < 0.5) return 0.5 * (a - 2.5949095) * (2 * x) * (2 * x);
            return 0.5 * ((a - 4.5949095) * (2 * x - 2) * (2 * x - 2) + 2);
        }
    }
    return 0;
}

inline double AnimateBase::BounceOut(double x) {
    const double n = 7.5625;
    if (x < 0.36363636363636365) return n * x * x;  // 7.5625·x²
    if (x < 0.7272727272727273) {                    // 7.5625·(x − 6/11)² + 0.75
        const double d = x - 0.5454545454545454;
        return n * d * d + 0.75;
    }
    if (x < 0.9090909090909091) {  // 7.5625·(x − 9/11)² + 0.9375
        const double d = x - 0.8181818181818182;
        return n * d * d + 0.9375;
    }
    const double d = x - 0.9545454545454546;  // 7.5625·(x − 21/22)² + 0.984375
    return n * d * d + 0.984375;
}

inline double AnimateBase::Bounce(double x, LEaseMode mode) {
    switch (mode) {
        case LEaseMode::EaseIn:  // 1 − BounceOut(1 − x)
            return 1 - BounceOut(1 - x);
        case LEaseMode::EaseOut:  // BounceOut(x)
            return BounceOut(x);
        case LEaseMode::EaseInOut:  // x < 0.5: 0.5·(1 − BounceOut(1 − 2x)); else 0.5·(BounceOut(2x − 1) + 1)
            if (x < 0.5) return 0.5 * (1 - BounceOut(1 - 2 * x));
            return 0.5 * (BounceOut(2 * x - 1) + 1);
    }
    return 0;
}

}  // namespace MiniAnimation
