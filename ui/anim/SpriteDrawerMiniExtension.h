#pragma once
// Shortcuts of the own tween engine for sprite drawers: the tint of their
// sprite.
#include "engine/math/Color.h"
#include "engine/scene/SpriteRenderer.h"
#include "ui/anim/MiniAnim.h"
#include "ui/anim/MiniCurve.h"

namespace MiniAnimation {

class SpriteDrawerMiniExtension {
public:
    static MiniAnim MiniColorTween(engine::SpriteRenderer& spriteDrawer, engine::Color targetColor, float duration,
                                   MiniCurve curve = MiniCurve::None);
    // Alpha only: red, green and blue are read back at every step.
    static MiniAnim MiniFade(engine::SpriteRenderer& spriteDrawer, float targetAlpha, float duration,
                             MiniCurve curve = MiniCurve::None);
};

}  // namespace MiniAnimation
