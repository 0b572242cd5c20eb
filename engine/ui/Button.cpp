#include "engine/ui/Button.h"

#include "engine/assets/Fields.h"

namespace engine {

void Button::OnPointerClick(PointerEventData&) {
    if (!IsInteractable()) return;
    onClick_.Invoke();
}

const FieldList& Button::DeclaredFields() {
    static const FieldList table = [] {
        FieldsOf<Button> f(Selectable::DeclaredFields());
        f.ShowAlways("interactable");
        return f;
    }();
    return table;
}

const FieldTable* Button::Fields() const { return &DeclaredFields(); }

}  // namespace engine
