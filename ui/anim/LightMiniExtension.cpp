/*
 * Passes colour and alpha tweens on a light to MiniOn, using the same GraphicColor and
 * GraphicAlpha property templates as the image shortcuts, instantiated for Light.
 */
#include "ui/anim/LightMiniExtension.h"

#include "ui/anim/Shortcuts.h"

namespace MiniAnimation {

MiniAnim LightMiniExtension::MiniColorTween(engine::Light& light, engine::Color targetColor, float duration,
                                            MiniCurve curve) {
    return detail::MiniOn<props::GraphicColor<engine::Light>>(light, targetColor, duration, curve);
}

MiniAnim LightMiniExtension::MiniFade(engine::Light& light, float targetAlpha, float duration, MiniCurve curve) {
    return detail::MiniOn<props::GraphicAlpha<engine::Light>>(light, targetAlpha, duration, curve);
}

}  // namespace MiniAnimation
