#include "ui/anim/UIGroupMiniExtension.h"

#include "ui/anim/ShortcutTarget.h"

namespace MiniAnimation {

MiniAnim UIGroupMiniExtension::MiniFade(engine::CanvasGroup& group, float targetAlpha, float duration,
                                        MiniCurve curve) {
    return detail::MiniOn<float>(
        group, [](engine::CanvasGroup& g) { return g.Alpha(); },
        [](engine::CanvasGroup& g, float a) { g.SetAlpha(a); }, targetAlpha, duration, curve);
}

}  // namespace MiniAnimation
