#include "ui/anim/TextMiniExtension.h"

#include "ui/anim/GraphicMiniShortcuts.h"

namespace MiniAnimation {

MiniAnim TextMiniExtension::MiniColorTween(engine::Text& text, engine::Color targetColor, float duration,
                                           MiniCurve curve) {
    return detail::MiniGraphicColor(text, targetColor, duration, curve);
}

MiniAnim TextMiniExtension::MiniFade(engine::Text& text, float targetAlpha, float duration, MiniCurve curve) {
    return detail::MiniGraphicFade(text, targetAlpha, duration, curve);
}

}  // namespace MiniAnimation
