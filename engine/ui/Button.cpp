/*
 * Passes a pointer click on to the onClick_ listeners, but only while the button is interactable.
 */
#include "engine/ui/Button.h"

#include "engine/assets/Fields.h"

namespace engine {

void Button::OnPointerClick(PointerEventData&) {
    if (!IsInteractable()) return;
    onClick_.Invoke();
}

void Button::Declare(FieldsOf<Button>& f) {
    f.ShowAlways("interactable");
}

}  // namespace engine
