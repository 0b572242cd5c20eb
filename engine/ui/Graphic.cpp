#include "engine/ui/Graphic.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFields.h"

namespace engine {

RectTransform& Graphic::Rect() const { return RectTransform::Of(gameObject()); }

void Graphic::ApplyGraphicFields(const Json& fields) {
    color_ = UiFields::Colour(fields, "color", color_, *this);
    if (fields.contains("alpha")) color_.a = TemplateContext::Float(fields, "alpha", color_.a);
    raycastTarget_ = TemplateContext::Bool(fields, "raycastTarget", raycastTarget_);
    if (auto e = UiFields::Enabled(fields)) SetEnabled(*e);
}

void Graphic::CopyGraphicFields(Graphic& to) const {
    to.color_ = color_;
    to.raycastTarget_ = raycastTarget_;
    to.SetEnabled(Enabled());
}

void Graphic::ApplyFields(const Json& fields, TemplateContext&) { ApplyGraphicFields(fields); }

std::unique_ptr<Component> Graphic::Clone() const {
    auto c = std::make_unique<Graphic>();
    CopyGraphicFields(*c);
    return c;
}

}  // namespace engine
