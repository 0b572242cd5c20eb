#pragma once
// Shortcut of the own tween engine for UI groups: the alpha that multiplies all UI below them.
#include "engine/ui/CanvasGroup.h"
#include "ui/anim/MiniAnim.h"
#include "ui/anim/MiniCurve.h"

namespace MiniAnimation {

class UIGroupMiniExtension {
public:
    static MiniAnim MiniFade(engine::CanvasGroup& group, float targetAlpha, float duration,
                             MiniCurve curve = MiniCurve::None);
};

}  // namespace MiniAnimation
