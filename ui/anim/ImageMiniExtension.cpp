/*
 * Hands image tweens to MiniOn, where the property type chosen from props decides what is animated
 * and the target's type follows from it.
 */
#include "ui/anim/ImageMiniExtension.h"

#include "ui/anim/Shortcuts.h"

namespace MiniAnimation {

MiniAnim ImageMiniExtension::MiniColorTween(engine::Image& image, engine::Color targetColor, float duration,
                                            MiniCurve curve) {
    return detail::MiniOn<props::GraphicColor<engine::Image>>(image, targetColor, duration, curve);
}

MiniAnim ImageMiniExtension::MiniFade(engine::Image& image, float targetAlpha, float duration, MiniCurve curve) {
    return detail::MiniOn<props::GraphicAlpha<engine::Image>>(image, targetAlpha, duration, curve);
}

// The target is passed on as given; no range check happens at this level.
MiniAnim ImageMiniExtension::MiniFillAmount(engine::Image& image, float targetFill, float duration,
                                            MiniCurve curve) {
    return detail::MiniOn<props::FillAmount>(image, targetFill, duration, curve);
}

}  // namespace MiniAnimation
