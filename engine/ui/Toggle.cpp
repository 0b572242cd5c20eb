#include "engine/ui/Toggle.h"

#include "engine/assets/ComponentRegistry.h"

namespace engine {

void Toggle::SetIsOn(bool on) {
    if (on == isOn_) return;
    SetIsOnWithoutNotify(on);
    onValueChanged_.Invoke(isOn_);
}

void Toggle::SetIsOnWithoutNotify(bool on) {
    isOn_ = on;
    ShowState();
}

void Toggle::SetCheckmark(Graphic* g) {
    graphic_.Set(g);
    ShowState();
}

void Toggle::ShowState() {
    if (Graphic* g = Checkmark()) g->SetEnabled(isOn_);
}

void Toggle::OnPointerClick(PointerEventData&) {
    if (!IsInteractable()) return;
    SetIsOn(!isOn_);
}

void Toggle::ApplyFields(const Json& fields, TemplateContext& ctx) {
    ApplySelectableFields(fields);
    if (auto it = fields.find("graphic"); it != fields.end()) graphic_.Set(ctx.Find<Graphic>(*it));
    SetIsOnWithoutNotify(TemplateContext::Bool(fields, "isOn", isOn_));
}

std::unique_ptr<Component> Toggle::Clone() const {
    auto c = std::make_unique<Toggle>();
    CopySelectableFields(*c);
    c->isOn_ = isOn_;
    c->graphic_ = graphic_.CopyFor(*this);
    return c;
}

}  // namespace engine
