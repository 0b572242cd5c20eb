/*
 * Passes colour and alpha tweens on a mesh drawer to MiniOn, with the drawer, not a material, as
 * the target object.
 */
#include "ui/anim/MeshDrawerMiniExtension.h"

#include "ui/anim/Shortcuts.h"

namespace MiniAnimation {

MiniAnim MeshDrawerMiniExtension::MiniColorTween(engine::MeshRenderer& meshDrawer, engine::Color targetColor,
                                                 float duration, MiniCurve curve) {
    return detail::MiniOn<props::OwnMaterialColor>(meshDrawer, targetColor, duration, curve);
}

MiniAnim MeshDrawerMiniExtension::MiniFade(engine::MeshRenderer& meshDrawer, float targetAlpha, float duration,
                                           MiniCurve curve) {
    // AlphaOf wraps the colour property, so the fade works on the same OwnMaterialColor as the
    // colour tween.
    return detail::MiniOn<props::AlphaOf<props::OwnMaterialColor>>(meshDrawer, targetAlpha, duration, curve);
}

}  // namespace MiniAnimation
