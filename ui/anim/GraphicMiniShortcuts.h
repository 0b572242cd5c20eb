#pragma once
// Colour and alpha shortcuts shared by every kind of UI graphic (images, texts).
#include "engine/math/Color.h"
#include "engine/ui/Graphic.h"
#include "ui/anim/ShortcutTarget.h"

namespace MiniAnimation::detail {

template <class G>
MiniAnim MiniGraphicColor(G& graphic, engine::Color target, float duration, MiniCurve curve) {
    return MiniOn<engine::Color>(
        graphic, [](G& g) { return g.GetColor(); }, [](G& g, engine::Color c) { g.SetColor(c); }, target, duration,
        curve);
}

// Each step reads the current colour and replaces only its alpha, so colour changes other
// code makes during the fade survive.
template <class G>
MiniAnim MiniGraphicFade(G& graphic, float target, float duration, MiniCurve curve) {
    return MiniOn<float>(
        graphic, [](G& g) { return g.GetColor().a; },
        [](G& g, float a) {
            engine::Color c = g.GetColor();
            c.a = a;
            g.SetColor(c);
        },
        target, duration, curve);
}

}  // namespace MiniAnimation::detail
