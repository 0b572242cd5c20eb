#include "ui/anim/ImageMiniExtension.h"

#include "ui/anim/GraphicMiniShortcuts.h"

namespace MiniAnimation {

MiniAnim ImageMiniExtension::MiniColorTween(engine::Image& image, engine::Color targetColor, float duration,
                                            MiniCurve curve) {
    return detail::MiniGraphicColor(image, targetColor, duration, curve);
}

MiniAnim ImageMiniExtension::MiniFade(engine::Image& image, float targetAlpha, float duration, MiniCurve curve) {
    return detail::MiniGraphicFade(image, targetAlpha, duration, curve);
}

MiniAnim ImageMiniExtension::MiniFillAmount(engine::Image& image, float targetFill, float duration,
                                            MiniCurve curve) {
    return detail::MiniOn<float>(
        image, [](engine::Image& i) { return i.FillAmount(); },
        [](engine::Image& i, float v) { i.SetFillAmount(v); }, targetFill, duration, curve);
}

}  // namespace MiniAnimation
