#pragma once
// Shortcuts of the own tween engine for UI images.
#include "engine/math/Color.h"
#include "engine/ui/Image.h"
#include "ui/anim/MiniAnim.h"
#include "ui/anim/MiniCurve.h"

namespace MiniAnimation {

class ImageMiniExtension {
public:
    static MiniAnim MiniColorTween(engine::Image& image, engine::Color targetColor, float duration,
                                   MiniCurve curve = MiniCurve::None);
    // Alpha only: red, green and blue are read back at every step.
    static MiniAnim MiniFade(engine::Image& image, float targetAlpha, float duration, MiniCurve curve = MiniCurve::None);
    // The fill amount of a filled image (the image keeps it in 0..1).
    static MiniAnim MiniFillAmount(engine::Image& image, float targetFill, float duration,
                                   MiniCurve curve = MiniCurve::None);
};

}  // namespace MiniAnimation
