#pragma once
// The easing formulas, one family per function, each serving in, out and in-out. Doubles in
// and out; nothing is clamped, so overshooting curves and inputs outside 0..1 pass through.
#include "ui/anim/MiniCurve.h"

namespace MiniAnimation {

class AnimateBase {
public:
    static double Back(double x, LEaseMode mode);
    static double Bounce(double x, LEaseMode mode);
    static double Circle(double x, LEaseMode mode);
    static double Power(double x, LEaseMode mode, int power);
    static double Quadratic(double x, LEaseMode mode) { return Power(x, mode, 2); }
    static double Cubic(double x, LEaseMode mode) { return Power(x, mode, 3); }
    static double Quartic(double x, LEaseMode mode) { return Power(x, mode, 4); }
    static double Quintic(double x, LEaseMode mode) { return Power(x, mode, 5); }
    static double Elastic(double x, LEaseMode mode);
    static double Exponential(double x, LEaseMode mode);
    static double Sine(double x, LEaseMode mode);

    // The out-bounce the three bounce variants share.
    static double BounceOut(double x);
};

}  // namespace MiniAnimation
