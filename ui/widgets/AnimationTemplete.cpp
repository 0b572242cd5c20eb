/*
 * Sets a start pose, starts a fade and a scale tween side by side, then waits as long as they
 * take, so awaiting the task means awaiting the animation. Tweens and wait share one factor from
 * TimeScale, which keeps them in step.
 */
#include "ui/widgets/AnimationTemplete.h"

#include <cmath>

#include "engine/base/Log.h"
#include "ui/anim/TransformMiniExtension.h"
#include "ui/anim/Tweening.h"
#include "ui/anim/UIGroupMiniExtension.h"

using namespace engine;
using MiniAnimation::MiniCurve;
using MiniAnimation::TransformMiniExtension;
using MiniAnimation::UIGroupMiniExtension;

float AnimationTemplete::TimeScale(float speedMultiplier) {
    // A multiplier of 0 would stretch the animation 10,000 times (50 minutes of a frozen panel).
    if (speedMultiplier == 0) return 0;
    if (!std::isfinite(speedMultiplier) || speedMultiplier < 0) {
        Log::Warning(Str("open animation: speed multiplier ", speedMultiplier, " is not usable; 1 used"));
        return 1;
    }
    // A multiplier of 2 gives 0.5: the 0.3 s tweens last 0.15 s and the wait is 150 ms.
    return 1 / speedMultiplier;
}

Task<> AnimationTemplete::NormalFormProp(Transform& node, CanvasGroup& group, float speedMultiplier) {
    TransformMiniExtension::MiniScale(node, 0.7f, 0, MiniCurve::None);
    group.SetAlpha(0);
    const float t = TimeScale(speedMultiplier);
    UIGroupMiniExtension::MiniFade(group, 1, 0.3f * t, MiniCurve::None);
    TransformMiniExtension::MiniScale(node, 1.0f, 0.3f * t, MiniCurve::OutBack);
    co_await Delay(static_cast<int>(300 * t));
}

Task<> AnimationTemplete::HorizontalExpansion(Transform& node, CanvasGroup& group, float speedMultiplier) {
    // Only the width is squeezed; y and z are set to 1, whatever they were before.
    node.SetLocalScale({0.7f, 1, 1});
    group.SetAlpha(0);
    const float t = TimeScale(speedMultiplier);
    Tweening::DOFade(group, 1, 0.3f * t);
    Tweening::DOScaleX(node, 1, 0.3f * t).SetEase(Tweening::Ease::OutBack);
    co_await Delay(static_cast<int>(300 * t));
}

void AnimationTemplete::StartHorizontalExpansion(Object& owner, Component* node, CanvasGroup* group) {
    if (!node || !group) return;
    // The task may start after the widgets are gone, so it holds Refs and tests them before
    // turning them into references.
    Ref<Component> target(node);
    Ref<CanvasGroup> fade(group);
    owner.Tasks()
        .Run([target, fade]() -> Task<> {
            if (target.Get() && fade.Get()) co_await HorizontalExpansion(target->transform(), *fade, 1);
        })
        .Forget();
}
