#include "engine/ui/Selectable.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiFields.h"

namespace engine {

bool Selectable::IsInteractable() const {
    return interactable_ && IsActiveAndEnabled() && CanvasGroup::AllowsInteraction(gameObject());
}

void Selectable::OnPointerDown(PointerEventData&) {
    if (IsInteractable()) pressed_ = true;
}

void Selectable::OnPointerUp(PointerEventData&) { pressed_ = false; }

void Selectable::ApplySelectableFields(const Json& fields) {
    interactable_ = TemplateContext::Bool(fields, "interactable", interactable_);
    if (auto e = UiFields::Enabled(fields)) SetEnabled(*e);
}

void Selectable::CopySelectableFields(Selectable& to) const {
    to.interactable_ = interactable_;
    to.SetEnabled(Enabled());
}

void Selectable::ApplyFields(const Json& fields, TemplateContext&) { ApplySelectableFields(fields); }

std::unique_ptr<Component> Selectable::Clone() const {
    auto c = std::make_unique<Selectable>();
    CopySelectableFields(*c);
    return c;
}

}  // namespace engine
