/*
 * Turns a curve id and a linear time fraction into an eased blend factor through one switch. The
 * fraction is widened once, and the curve cases then take their value from the AnimateBase
 * formulas, except InBack, which is written out in place. No state is kept and nothing is clamped,
 * so the result depends on the two arguments alone and may leave 0..1.
 */
#include "ui/anim/EaseCurve.h"

#include "ui/anim/AnimateBase.h"

namespace MiniAnimation {

// The in-out curves change formula at x = 0.5: InOutQuad gives 2·0.0625 = 0.125 at 0.25 and 1 −
// 0.5·0.25 = 0.875 at 0.75.
double EaseCurve::Evalute(MiniCurve easeType, float xf) {
    using M = LEaseMode;
    // Widening a float is exact, so the formulas start from the same value and round in double.
    const double x = xf;
    switch (easeType) {
        // Negative until x is about 0.63: at 0.5 it gives 0.3377 − 0.4254 = −0.0877, so the tween
        // first backs away from its target.
        case MiniCurve::InBack: return 2.70158 * x * x * x - 1.70158 * x * x;  // 2.70158·x³ − 1.70158·x²
        case MiniCurve::OutBack: return AnimateBase::Back(x, M::EaseOut);
        case MiniCurve::InOutBack: return AnimateBase::Back(x, M::EaseInOut);
        case MiniCurve::InQuad: return AnimateBase::Quadratic(x, M::EaseIn);      // x²
        case MiniCurve::OutQuad: return AnimateBase::Quadratic(x, M::EaseOut);    // 1 − (1 − x)²
        case MiniCurve::InOutQuad: return AnimateBase::Quadratic(x, M::EaseInOut);
        case MiniCurve::InCubic: return AnimateBase::Cubic(x, M::EaseIn);         // x³
        case MiniCurve::OutCubic: return AnimateBase::Cubic(x, M::EaseOut);       // 1 − (1 − x)³
        case MiniCurve::InOutCubic: return AnimateBase::Cubic(x, M::EaseInOut);
        case MiniCurve::InQuart: return AnimateBase::Quartic(x, M::EaseIn);       // x⁴
        case MiniCurve::OutQuart: return AnimateBase::Quartic(x, M::EaseOut);     // 1 − (1 − x)⁴
        case MiniCurve::InOutQuart: return AnimateBase::Quartic(x, M::EaseInOut);
        case MiniCurve::InQuint: return AnimateBase::Quintic(x, M::EaseIn);       // x⁵
        case MiniCurve::OutQuint: return AnimateBase::Quintic(x, M::EaseOut);     // 1 − (1 − x)⁵
        case MiniCurve::InOutQuint: return AnimateBase::Quintic(x, M::EaseInOut);
        case MiniCurve::InSine: return AnimateBase::Sine(x, M::EaseIn);
        case MiniCurve::OutSine: return AnimateBase::Sine(x, M::EaseOut);
        case MiniCurve::InOutSine: return AnimateBase::Sine(x, M::EaseInOut);
        case MiniCurve::InExpo: return AnimateBase::Exponential(x, M::EaseIn);
        case MiniCurve::OutExpo: return AnimateBase::Exponential(x, M::EaseOut);
        case MiniCurve::InOutExpo: return AnimateBase::Exponential(x, M::EaseInOut);
        case MiniCurve::InCirc: return AnimateBase::Circle(x, M::EaseIn);
        case MiniCurve::OutCirc: return AnimateBase::Circle(x, M::EaseOut);
        case MiniCurve::InOutCirc: return AnimateBase::Circle(x, M::EaseInOut);
        // The out-bounce mirrored in time and value: at 0.5, BounceOut gives 0.765625 and this
        // 0.234375.
        case MiniCurve::InBounce: return 1 - AnimateBase::BounceOut(1 - x);  // 1 − BounceOut(1 − x)
        case MiniCurve::OutBounce: return AnimateBase::BounceOut(x);
        case MiniCurve::InOutBounce: return AnimateBase::Bounce(x, M::EaseInOut);
        case MiniCurve::InElastic: return AnimateBase::Elastic(x, M::EaseIn);
        case MiniCurve::OutElastic: return AnimateBase::Elastic(x, M::EaseOut);
        case MiniCurve::InOutElastic: return AnimateBase::Elastic(x, M::EaseInOut);
        // An id without a curve is no error: the tween simply runs linearly.
        case MiniCurve::None:
        case MiniCurve::Linear:
        default: return x;  // x
    }
}

}  // namespace MiniAnimation
