#pragma once
// Shortcuts of the own tween engine for mesh drawers: the main colour of the
// drawer's own material, so only this drawer changes (its first step gives the drawer its copy
// of the shared material).
#include "engine/math/Color.h"
#include "engine/scene/MeshRenderer.h"
#include "ui/anim/MiniAnim.h"
#include "ui/anim/MiniCurve.h"

namespace MiniAnimation {

class MeshDrawerMiniExtension {
public:
    static MiniAnim MiniColorTween(engine::MeshRenderer& meshDrawer, engine::Color targetColor, float duration,
                                   MiniCurve curve = MiniCurve::None);
    // Alpha only: red, green and blue are read back at every step.
    static MiniAnim MiniFade(engine::MeshRenderer& meshDrawer, float targetAlpha, float duration,
                             MiniCurve curve = MiniCurve::None);
};

}  // namespace MiniAnimation
