#include "engine/ui/Toggle.h"

#include "engine/assets/Fields.h"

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

const FieldList& Toggle::DeclaredFields() {
    static const FieldList table = [] {
        FieldsOf<Toggle> f(Selectable::DeclaredFields());
        f.Field("graphic", &Toggle::graphic_);
        // After the check mark, which it switches.
        f.Field("isOn", &Toggle::isOn_).Set(&Toggle::SetIsOnWithoutNotify).Show();
        return f;
    }();
    return table;
}

const FieldTable* Toggle::Fields() const { return &DeclaredFields(); }

}  // namespace engine
