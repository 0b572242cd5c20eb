/*
 * Works out what the canvas groups on an object and its ancestors add up to. The queries share
 * WalkGroups: CombinedAlpha lets it run on and multiplies as it goes, while the two blocking
 * queries end it at the first group with their switch off. The Allows calls only test that result
 * for null.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/assets/Fields.h"
#include "engine/core/GameObject.h"

namespace engine {

namespace {
// Walks the groups that affect `object`, nearest first; stops when fn returns true or at a
// group that ignores its parents.
template <class Fn>
const CanvasGroup* WalkGroups(const GameObject& object, Fn&& fn) {
    for (const GameObject* g = &object; g; g = g->ParentObject()) {
        bool stop = false;
        for (auto* group : g->GetComponents<CanvasGroup>()) {
            if (fn(*group)) return group;
            // The stop waits until the other groups on this object have been seen, so a group that
            // ignores its parents cuts off the ancestors but not its neighbours on the same
            // object.
            stop = stop || group->IgnoreParentGroups();
        }
        if (stop) break;
    }
    return nullptr;
}
}  // namespace

void CanvasGroup::SetAlpha(float alpha) { alpha_ = Mathf::Clamp01(alpha); }

float CanvasGroup::CombinedAlpha(const GameObject& object) {
    float alpha = 1.f;
    WalkGroups(object, [&](const CanvasGroup& g) {
        // A group of 0.5 under a parent group of 0.5 gives 0.25. If the nearer one ignores its
        // parents, the result stays 0.5.
        alpha *= g.alpha_;
        return false;
    });
    return alpha;
}

const CanvasGroup* CanvasGroup::BlockingInteraction(const GameObject& object) {
    return WalkGroups(object, [](const CanvasGroup& g) { return !g.interactable_; });
}

const CanvasGroup* CanvasGroup::BlockingRaycasts(const GameObject& object) {
    return WalkGroups(object, [](const CanvasGroup& g) { return !g.blocksRaycasts_; });
}

bool CanvasGroup::AllowsInteraction(const GameObject& object) { return BlockingInteraction(object) == nullptr; }

bool CanvasGroup::AllowsRaycasts(const GameObject& object) { return BlockingRaycasts(object) == nullptr; }

// Dumps show a group only while it changes something.
void CanvasGroup::Declare(FieldsOf<CanvasGroup>& f) {
    // Goes through SetAlpha so that template values are clamped to 0..1 like those set from code.
    f.Field("alpha", &CanvasGroup::alpha_).Set(&CanvasGroup::SetAlpha).ShowUnless(1.f);
    f.Field("interactable", &CanvasGroup::interactable_).ShowUnless(true);
    f.Field("blocksRaycasts", &CanvasGroup::blocksRaycasts_).ShowUnless(true);
    f.Field("ignoreParentGroups", &CanvasGroup::ignoreParentGroups_);
}

}  // namespace engine
