/*
 * Keeps the pressed flag and answers whether input is accepted.
 */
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

// Not gated by IsInteractable, so a widget switched off during a press still lets go on release.
void Selectable::OnPointerUp(PointerEventData&) { pressed_ = false; }

void Selectable::Declare(FieldsOf<Selectable>& f) {
    f.Field("interactable", &Selectable::interactable_).ShowUnless(true);
}

}  // namespace engine
