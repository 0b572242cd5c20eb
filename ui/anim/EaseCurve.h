#pragma once
// Maps a curve id to its easing: the blend factor for the linear time fraction x of a pass.
// Inline: every tween step evaluates it, and the polynomial curves then cost a few
// multiplications.
#include "ui/anim/AnimateBase.h"
#include "ui/anim/MiniCurve.h"

namespace MiniAnimation {

class EaseCurve {
public:
    // x is widened to double; ids outside InBack..InOutElastic (None, Linear, unknown) give x.
    // kKnownId: the caller has made sure the id is 0..31, so the switch needs no range test.
    template <bool kKnownId = false>
    static double Evalute(MiniCurve easeType, float x);
};

template <bool kKnownId>
[[gnu::always_inline]] inline double EaseCurve::Evalute(MiniCurve easeType, float xf) {
    using A = AnimateBase;
    using M = LEaseMode;
    const double x = xf;
    switch (easeType) {
        case MiniCurve::InBack: return 2.70158 * x * x * x - 1.70158 * x * x;  // 2.70158·x³ − 1.70158·x²
        case MiniCurve::OutBack: return A::Back(x, M::EaseOut);
        case MiniCurve::InOutBack: return A::Back(x, M::EaseInOut);
        case MiniCurve::InQuad: return A::PowerOf<2>(x, M::EaseIn);      // x²
        case MiniCurve::OutQuad: return A::PowerOf<2>(x, M::EaseOut);    // 1 − (1 − x)²
        case MiniCurve::InOutQuad: return A::PowerOf<2>(x, M::EaseInOut);
        case MiniCurve::InCubic: return A::PowerOf<3>(x, M::EaseIn);     // x³
        case MiniCurve::OutCubic: return A::PowerOf<3>(x, M::EaseOut);   // 1 − (1 − x)³
        case MiniCurve::InOutCubic: return A::PowerOf<3>(x, M::EaseInOut);
        case MiniCurve::InQuart: return A::PowerOf<4>(x, M::EaseIn);     // x⁴
        case MiniCurve::OutQuart: return A::PowerOf<4>(x, M::EaseOut);   // 1 − (1 − x)⁴
        case MiniCurve::InOutQuart: return A::PowerOf<4>(x, M::EaseInOut);
        case MiniCurve::InQuint: return A::PowerOf<5>(x, M::EaseIn);     // x⁵
        case MiniCurve::OutQuint: return A::PowerOf<5>(x, M::EaseOut);   // 1 − (1 − x)⁵
        case MiniCurve::InOutQuint: return A::PowerOf<5>(x, M::EaseInOut);
        case MiniCurve::InSine: return A::Sine(x, M::EaseIn);
        case MiniCurve::OutSine: return A::Sine(x, M::EaseOut);
        case MiniCurve::InOutSine: return A::Sine(x, M::EaseInOut);
        case MiniCurve::InExpo: return A::Exponential(x, M::EaseIn);
        case MiniCurve::OutExpo: return A::Exponential(x, M::EaseOut);
        case MiniCurve::InOutExpo: return A::Exponential(x, M::EaseInOut);
        case MiniCurve::InCirc: return A::Circle(x, M::EaseIn);
        case MiniCurve::OutCirc: return A::Circle(x, M::EaseOut);
        case MiniCurve::InOutCirc: return A::Circle(x, M::EaseInOut);
        case MiniCurve::InBounce: return 1 - A::BounceOut(1 - x);  // 1 − BounceOut(1 − x)
        case MiniCurve::OutBounce: return A::BounceOut(x);
        case MiniCurve::InOutBounce: return A::Bounce(x, M::EaseInOut);
        case MiniCurve::InElastic: return A::Elastic(x, M::EaseIn);
        case MiniCurve::OutElastic: return A::Elastic(x, M::EaseOut);
        case MiniCurve::InOutElastic: return A::Elastic(x, M::EaseInOut);
        case MiniCurve::None:
        case MiniCurve::Linear: return x;
        default:
            if constexpr (kKnownId) __builtin_unreachable();
            return x;
    }
}

}  // namespace MiniAnimation
