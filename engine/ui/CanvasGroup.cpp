#include "engine/ui/CanvasGroup.h"

#include "engine/assets/ComponentRegistry.h"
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

void CanvasGroup::ApplyFields(const Json& fields, TemplateContext&) {
    SetAlpha(TemplateContext::Float(fields, "alpha", alpha_));
    interactable_ = TemplateContext::Bool(fields, "interactable", interactable_);
    blocksRaycasts_ = TemplateContext::Bool(fields, "blocksRaycasts", blocksRaycasts_);
    ignoreParentGroups_ = TemplateContext::Bool(fields, "ignoreParentGroups", ignoreParentGroups_);
}

std::unique_ptr<Component> CanvasGroup::Clone() const {
    auto c = std::make_unique<CanvasGroup>();
    c->alpha_ = alpha_;
    c->interactable_ = interactable_;
    c->blocksRaycasts_ = blocksRaycasts_;
    c->ignoreParentGroups_ = ignoreParentGroups_;
    return c;
}

}  // namespace engine
