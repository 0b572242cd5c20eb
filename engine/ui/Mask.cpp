#include "engine/ui/Mask.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/ui/UiFields.h"

namespace engine {

void Mask::ApplyFields(const Json& fields, TemplateContext&) {
    showMaskGraphic_ = TemplateContext::Bool(fields, "showMaskGraphic", showMaskGraphic_);
    if (auto e = UiFields::Enabled(fields)) SetEnabled(*e);
}

std::unique_ptr<Component> Mask::Clone() const {
    auto c = std::make_unique<Mask>();
    c->showMaskGraphic_ = showMaskGraphic_;
    c->SetEnabled(Enabled());
    return c;
}

}  // namespace engine
