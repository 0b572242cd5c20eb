/*
 * Passes colour and alpha tweens on a material to MiniOn with property types instantiated for
 * Material; the target object is the material itself, not a drawer that uses it.
 */
#include "ui/anim/MaterialMiniExtension.h"

#include "ui/anim/Shortcuts.h"

namespace MiniAnimation {

MiniAnim MaterialMiniExtension::MiniColorTween(engine::Material& material, engine::Color targetColor, float duration,
                                               MiniCurve curve) {
    return detail::MiniOn<props::GraphicColor<engine::Material>>(material, targetColor, duration, curve);
}

MiniAnim MaterialMiniExtension::MiniFade(engine::Material& material, float targetAlpha, float duration,
                                         MiniCurve curve) {
    return detail::MiniOn<props::GraphicAlpha<engine::Material>>(material, targetAlpha, duration, curve);
}

}  // namespace MiniAnimation
