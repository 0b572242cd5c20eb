#pragma once
// Shortcuts of the own tween engine for materials: their main colour, so every
// drawer that shares the material changes with it.
#include "engine/math/Color.h"
#include "engine/scene/Material.h"
#include "ui/anim/MiniAnim.h"
#include "ui/anim/MiniCurve.h"

namespace MiniAnimation {

class MaterialMiniExtension {
public:
    // The material's main colour ("_Color"). The tween ends when the last holder lets the material go.
    static MiniAnim MiniColorTween(engine::Material& material, engine::Color targetColor, float duration,
                                   MiniCurve curve = MiniCurve::None);
    // Alpha only: red, green and blue are read back at every step.
    static MiniAnim MiniFade(engine::Material& material, float targetAlpha, float duration,
                             MiniCurve curve = MiniCurve::None);
};

}  // namespace MiniAnimation
