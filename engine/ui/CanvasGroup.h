#pragma once
// Opacity and touch switches for a whole subtree. Nested groups combine: alphas multiply,
// and any group that is not interactable (or does not block raycasts) switches that off for
// everything below it, up to a group that ignores its parents.
#include <memory>

#include "engine/assets/WithFields.h"
#include "engine/core/Component.h"

namespace engine {

class GameObject;

class CanvasGroup : public WithFields<CanvasGroup, Component> {
public:
    CanvasGroup() { SetTypeName("CanvasGroup"); }

    // Settings
    float Alpha() const { return alpha_; }
    void SetAlpha(float alpha);
    bool Interactable() const { return interactable_; }
    void SetInteractable(bool on) { interactable_ = on; }
    bool BlocksRaycasts() const { return blocksRaycasts_; }
    void SetBlocksRaycasts(bool on) { blocksRaycasts_ = on; }
    bool IgnoreParentGroups() const { return ignoreParentGroups_; }
    void SetIgnoreParentGroups(bool on) { ignoreParentGroups_ = on; }

    // The combined effect of the groups on an object and its ancestors.
    static float CombinedAlpha(const GameObject& object);
    static bool AllowsInteraction(const GameObject& object);
    static bool AllowsRaycasts(const GameObject& object);
    // The nearest group that switches interaction (or raycasts) off; nullptr when none does.
    static const CanvasGroup* BlockingInteraction(const GameObject& object);
    static const CanvasGroup* BlockingRaycasts(const GameObject& object);

    // Template fields
    static void Declare(FieldsOf<CanvasGroup>& f);

private:
    float alpha_ = 1.f;
    bool interactable_ = true;
    bool blocksRaycasts_ = true;
    bool ignoreParentGroups_ = false;
};

}  // namespace engine
