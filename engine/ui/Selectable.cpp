#include "engine/ui/Selectable.h"

#include "engine/assets/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"

namespace engine {

bool Selectable::IsInteractable() const {
    return interactable_ && IsActiveAndEnabled() && CanvasGroup::AllowsInteraction(gameObject());
}

void Selectable::OnPointerDown(PointerEventData&) {
    if (IsInteractable()) pressed_ = true;
}

void Selectable::OnPointerUp(PointerEventData&) { pressed_ = false; }

const FieldList& Selectable::DeclaredFields() {
    static const FieldList table = [] {
        FieldsOf<Selectable> f(BehaviourFields());
        f.Field("interactable", &Selectable::interactable_).ShowUnless(true);
        return f;
    }();
    return table;
}

const FieldTable* Selectable::Fields() const { return &DeclaredFields(); }

}  // namespace engine
