#pragma once
// The two standard open animations of the panels, each with a speed multiplier (2 is twice as
// fast, 0 instant). Both fade `group` in over 0.3 s and complete when that time has passed.
#include "engine/core/GameObject.h"
#include "engine/tasks/Task.h"
#include "engine/core/Object.h"
#include "engine/ui/CanvasGroup.h"

class AnimationTemplete {
public:
    // Pop-in: from 70 % to full size with a slight overshoot (own tween engine).
    static engine::Task<> NormalFormProp(engine::Transform& node, engine::CanvasGroup& group, float speedMultiplier);
    // From 70 % to full width (the tweening library).
    static engine::Task<> HorizontalExpansion(engine::Transform& node, engine::CanvasGroup& group,
                                              float speedMultiplier);

    // Runs HorizontalExpansion at speed 1 as a task of `owner`, on `node`'s transform; nothing when
    // either widget is missing, and it stops by itself if one goes away while it runs.
    static void StartHorizontalExpansion(engine::Object& owner, engine::Component* node, engine::CanvasGroup* group);

    // The time scale of a multiplier: 1 / multiplier, and 0 for 0 (instant).
    static float TimeScale(float speedMultiplier);
};
