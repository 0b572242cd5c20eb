/*
 * Stores the on/off state and passes it on to the check mark, then to the listeners.
 */
#include "engine/ui/Toggle.h"

#include "engine/assets/Fields.h"

namespace engine {

void Toggle::SetIsOn(bool on) {
    if (on == isOn_) return;
    // The check mark is switched before the event, so listeners find state and look already in
    // step.
    SetIsOnWithoutNotify(on);
    onValueChanged_.Invoke(isOn_);
}

void Toggle::SetIsOnWithoutNotify(bool on) {
    isOn_ = on;
    ShowState();
}

void Toggle::SetCheckmark(Graphic* g) {
    graphic_.Set(g);
    // A newly assigned graphic takes on the current state at once.
    ShowState();
}

void Toggle::ShowState() {
    if (Graphic* g = Checkmark()) g->SetEnabled(isOn_);
}

void Toggle::OnPointerClick(PointerEventData&) {
    if (!IsInteractable()) return;
    SetIsOn(!isOn_);
}

void Toggle::Declare(FieldsOf<Toggle>& f) {
    f.Field("graphic", &Toggle::graphic_);
    // After the check mark, which it switches.
    f.Field("isOn", &Toggle::isOn_).Set(&Toggle::SetIsOnWithoutNotify).Show();
}

}  // namespace engine
