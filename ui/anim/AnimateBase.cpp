#include "ui/anim/AnimateBase.h"

#include <cmath>

namespace MiniAnimation {
namespace {
constexpr double kPi = 3.141592653589793;

// base^p for any whole p, by squaring: multiplications only.
double WholePower(double base, int p) {
    unsigned n = p < 0 ? 0u - static_cast<unsigned>(p) : static_cast<unsigned>(p);
    double r = 1;
    for (double b = base; n > 0; n >>= 1, b *= b)
        if (n & 1u) r *= b;
    return p < 0 ? 1 / r : r;
}
}  // namespace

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
            return WholePower(x, power);
        case LEaseMode::EaseOut:  // 1 − (1 − x)^p
            return 1 - WholePower(1 - x, power);
        case LEaseMode::EaseInOut:  // x < 0.5: 2^(p − 1)·x^p; else 1 − 0.5·(2 − 2x)^p
            if (x < 0.5) return WholePower(2, power - 1) * WholePower(x, power);
            return 1 - 0.5 * WholePower(2 - 2 * x, power);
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
