#pragma once
// Maps a curve id to its easing: the blend factor for the linear time fraction x of a pass.
#include "ui/anim/MiniCurve.h"

namespace MiniAnimation {

class EaseCurve {
public:
    // x is widened to double; ids outside InBack..InOutElastic (None, Linear, unknown) give x.
    static double Evalute(MiniCurve easeType, float x);
};

}  // namespace MiniAnimation
