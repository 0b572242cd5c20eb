#include "ui/anim/AnimateBase.h"

#include <cmath>

namespace MiniAnimation {
namespace {
constexpr double kPi = 3.141592653589793;

// x^p for the small whole powers of the curves: multiplications, not the general std::pow,
// which costs more than the rest of a tween step.
double IntPow(double x, int p) {
    if (p < 0) return 1 / IntPow(x, -p);
    double r = 1;
    for (int i = 0; i < p; ++i) r *= x;
    return r;
}
}  // namespace

double AnimateBase::Back(double x, LEaseMode mode) {
    switch (mode) {
        case LEaseMode::EaseIn:  // 2.70158·x³ − 1.70158·x²
            return 2.70158 * x * x * x - 1.70158 * x * x;
        case LEaseMode::EaseOut:  // 2.70158·(x − 1)³ + 1 + 1.70158·(x − 1)²
            return 2.70158 * IntPow(x - 1, 3) + 1 + 1.70158 * IntPow(x - 1, 2);
        case LEaseMode::EaseInOut: {  // a = 7.189819·x; x < 0.5: 0.5·(a − 2.5949095)·(2x)²; else 0.5·((a − 4.5949095)·(2x − 2)² + 2)
            double a = 7.189819 * x;
            if (x < 0.5) return 0.5 * (a - 2.5949095) * (2 * x) * (2 * x);
            return 0.5 * ((a - 4.5949095) * (2 * x - 2) * (2 * x - 2) + 2);
        }
    }
    return 0;
}

double AnimateBase::BounceOut(double x) {
    const double n = 7.5625;
    if (x < 0.36363636363636365) return n * x * x;  // 7.5625·x²
    if (x < 0.7272727272727273) {                    // 7.5625·(x − 6/11)² + 0.75
        double d = x - 0.5454545454545454;
        return n * d * d + 0.75;
    }
    if (x < 0.9090909090909091) {  // 7.5625·(x − 9/11)² + 0.9375
        double d = x - 0.8181818181818182;
        return n * d * d + 0.9375;
    }
    double d = x - 0.9545454545454546;  // 7.5625·(x − 21/22)² + 0.984375
    return n * d * d + 0.984375;
}

double AnimateBase::Bounce(double x, LEaseMode mode) {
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

double AnimateBase::Circle(double x, LEaseMode mode) {
    switch (mode) {
        case LEaseMode::EaseIn:  // 1 − √(1 − x²)
            return 1 - std::sqrt(1 - x * x);
        case LEaseMode::EaseOut:  // √(1 − (x − 1)²)
            return std::sqrt(1 - (x - 1) * (x - 1));
        case LEaseMode::EaseInOut:  // x < 0.5: 0.5·(1 − √(1 − (2x)²)); else 0.5·(√(1 − (2 − 2x)²) + 1)
            if (x < 0.5) return 0.5 * (1 - std::sqrt(1 - (2 * x) * (2 * x)));
            return 0.5 * (std::sqrt(1 - (2 - 2 * x) * (2 - 2 * x)) + 1);
    }
    return 0;
}

double AnimateBase::Power(double x, LEaseMode mode, int power) {
    switch (mode) {
        case LEaseMode::EaseIn:  // x^p
            return IntPow(x, power);
        case LEaseMode::EaseOut:  // 1 − (1 − x)^p
            return 1 - IntPow(1 - x, power);
        case LEaseMode::EaseInOut:  // x < 0.5: 2^(p − 1)·x^p; else 1 − 0.5·(2 − 2x)^p
            if (x < 0.5) return IntPow(2, power - 1) * IntPow(x, power);
            return 1 - 0.5 * IntPow(2 - 2 * x, power);
    }
    return 0;
}

double AnimateBase::Elastic(double x, LEaseMode mode) {
    // The ends compare exactly: the sine terms would leave a hair off 0 and 1 there.
    switch (mode) {
        case LEaseMode::EaseIn:  // −2^(10x − 10)·sin((10x − 10.75)·2π/3)
            if (x == 0) return 0;
            if (x == 1) return 1;
            return -std::exp2(10 * x - 10) * std::sin((10 * x - 10.75) * (2 * kPi / 3));
        case LEaseMode::EaseOut:  // 2^(−10x)·sin((10x − 0.75)·2π/3) + 1
            if (x == 0) return 0;
            if (x == 1) return 1;
            return std::exp2(-10 * x) * std::sin((10 * x - 0.75) * (2 * kPi / 3)) + 1;
        case LEaseMode::EaseInOut: {  // b = (20x − 11.125)·2π/4.5; x < 0.5: −0.5·2^(20x − 10)·sin(b); else 0.5·2^(10 − 20x)·sin(b) + 1
            if (x == 0) return 0;
            if (x == 1) return 1;
            double b = (20 * x - 11.125) * (2 * kPi / 4.5);
            if (x < 0.5) return -0.5 * std::exp2(20 * x - 10) * std::sin(b);
            return 0.5 * std::exp2(10 - 20 * x) * std::sin(b) + 1;
        }
    }
    return 0;
}

double AnimateBase::Exponential(double x, LEaseMode mode) {
    switch (mode) {
        case LEaseMode::EaseIn:  // x = 0: 0; else 2^(10x − 10)
            return x == 0 ? 0 : std::exp2(10 * x - 10);
        case LEaseMode::EaseOut:  // x = 1: 1; else 1 − 2^(−10x)
            return x == 1 ? 1 : 1 - std::exp2(-10 * x);
        case LEaseMode::EaseInOut:  // 0 → 0, 1 → 1; x < 0.5: 0.5·2^(20x − 10); else 0.5·(2 − 2^(10 − 20x))
            if (x == 0) return 0;
            if (x == 1) return 1;
            if (x < 0.5) return 0.5 * std::exp2(20 * x - 10);
            return 0.5 * (2 - std::exp2(10 - 20 * x));
    }
    return 0;
}

double AnimateBase::Sine(double x, LEaseMode mode) {
    switch (mode) {
        case LEaseMode::EaseIn:  // 1 − cos(π·x/2)
            return 1 - std::cos(kPi * x / 2);
        case LEaseMode::EaseOut:  // sin(π·x/2)
            return std::sin(kPi * x / 2);
        case LEaseMode::EaseInOut:  // −0.5·(cos(π·x) − 1)
            return -0.5 * (std::cos(kPi * x) - 1);
    }
    return 0;
}

}  // namespace MiniAnimation
