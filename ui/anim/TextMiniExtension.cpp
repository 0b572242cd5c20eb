/*
 * Starts tint and alpha animations on a UI text by naming the matching property type in a MiniOn
 * call, which binds that property's owner, getter and setter.
 */
#include "ui/anim/TextMiniExtension.h"

#include "ui/anim/Shortcuts.h"

namespace MiniAnimation {

MiniAnim TextMiniExtension::MiniColorTween(engine::Text& text, engine::Color targetColor, float duration,
                                           MiniCurve curve) {
    return detail::MiniOn<props::GraphicColor<engine::Text>>(text, targetColor, duration, curve);
}

MiniAnim TextMiniExtension::MiniFade(engine::Text& text, float targetAlpha, float duration, MiniCurve curve) {
    return detail::MiniOn<props::GraphicAlpha<engine::Text>>(text, targetAlpha, duration, curve);
}

}  // namespace MiniAnimation
