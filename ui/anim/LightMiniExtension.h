#pragma once
// Shortcuts of the own tween engine for lights.
#include "engine/math/Color.h"
#include "engine/scene/Light.h"
#include "ui/anim/MiniAnim.h"
#include "ui/anim/MiniCurve.h"

namespace MiniAnimation {

class LightMiniExtension {
public:
    static MiniAnim MiniColorTween(engine::Light& light, engine::Color targetColor, float duration,
                                   MiniCurve curve = MiniCurve::None);
    // Alpha only: red, green and blue are read back at every step.
    static MiniAnim MiniFade(engine::Light& light, float targetAlpha, float duration,
                             MiniCurve curve = MiniCurve::None);
};

}  // namespace MiniAnimation
