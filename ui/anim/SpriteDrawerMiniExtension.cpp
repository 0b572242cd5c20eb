/*
 * Turns a tint or alpha request for a sprite drawer into one MiniOn call; the property type passed
 * as template argument supplies the owner, getter, setter and value type, so the two shortcuts
 * differ only there.
 */
#include "ui/anim/SpriteDrawerMiniExtension.h"

#include "ui/anim/Shortcuts.h"

namespace MiniAnimation {

MiniAnim SpriteDrawerMiniExtension::MiniColorTween(engine::SpriteRenderer& spriteDrawer, engine::Color targetColor,
                                                   float duration, MiniCurve curve) {
    return detail::MiniOn<props::GraphicColor<engine::SpriteRenderer>>(spriteDrawer, targetColor, duration, curve);
}

MiniAnim SpriteDrawerMiniExtension::MiniFade(engine::SpriteRenderer& spriteDrawer, float targetAlpha, float duration,
                                             MiniCurve curve) {
    return detail::MiniOn<props::GraphicAlpha<engine::SpriteRenderer>>(spriteDrawer, targetAlpha, duration, curve);
}

}  // namespace MiniAnimation
