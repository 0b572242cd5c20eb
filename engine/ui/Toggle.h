#pragma once
// An on/off switch. A click flips it and notifies OnValueChanged with the new state; the
// check-mark graphic, when set, is enabled exactly while the toggle is on.
#include <memory>

#include "engine/assets/WithFields.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/Selectable.h"
#include "engine/core/Event.h"
#include "engine/ui/UiRef.h"

namespace engine {

class Toggle : public WithFields<Toggle, Selectable>, public IPointerClickHandler {
public:
    Toggle() { SetTypeName("Toggle"); }

    // State
    bool IsOn() const { return isOn_; }
    // Notifies the listeners when the state changes.
    void SetIsOn(bool on);
    void SetIsOnWithoutNotify(bool on);
    Sink<bool> OnValueChanged() { return onValueChanged_; }

    // The check mark
    Graphic* Checkmark() const { return graphic_.Get(*this); }
    void SetCheckmark(Graphic* g);

    // Pointer events
    void OnPointerClick(PointerEventData& data) override;

    // Template fields
    static void Declare(FieldsOf<Toggle>& f);

private:
    void ShowState();

    bool isOn_ = false;
    UiRef<Graphic> graphic_;
    Event<bool> onValueChanged_;
};

}  // namespace engine
