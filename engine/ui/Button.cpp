#include "engine/ui/Button.h"

#include "engine/assets/ComponentRegistry.h"

namespace engine {

void Button::OnPointerClick(PointerEventData&) {
    if (!IsInteractable()) return;
    onClick_.Invoke();
}

void Button::ApplyFields(const Json& fields, TemplateContext&) { ApplySelectableFields(fields); }

std::unique_ptr<Component> Button::Clone() const {
    auto c = std::make_unique<Button>();
    CopySelectableFields(*c);
    return c;
}

}  // namespace engine
