#pragma once
// Shortcuts of the own tween engine for UI texts.
#include "engine/math/Color.h"
#include "engine/ui/Text.h"
#include "ui/anim/MiniAnim.h"
#include "ui/anim/MiniCurve.h"

namespace MiniAnimation {

class TextMiniExtension {
public:
    static MiniAnim MiniColorTween(engine::Text& text, engine::Color targetColor, float duration,
                                   MiniCurve curve = MiniCurve::None);
    // Alpha only: red, green and blue are read back at every step.
    static MiniAnim MiniFade(engine::Text& text, float targetAlpha, float duration, MiniCurve curve = MiniCurve::None);
};

}  // namespace MiniAnimation
