/*
 * Starts a fade by handing the group, target alpha, duration and curve to the shared MiniOn
 * helper, bound to the group-alpha property.
 */
#include "ui/anim/UIGroupMiniExtension.h"

#include "ui/anim/Shortcuts.h"

namespace MiniAnimation {

MiniAnim UIGroupMiniExtension::MiniFade(engine::CanvasGroup& group, float targetAlpha, float duration,
                                        MiniCurve curve) {
    return detail::MiniOn<props::GroupAlpha>(group, targetAlpha, duration, curve);
}

}  // namespace MiniAnimation
