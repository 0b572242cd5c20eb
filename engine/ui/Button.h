#pragma once
// A button: a click on it (or on a child without a click handler of its own) notifies the
// OnClick listeners, unless the button is not interactable. Listeners added at run time are
// not copied by Instantiate; they usually hold on to the original's owners.
#include <memory>

#include "engine/assets/WithFields.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/Selectable.h"
#include "engine/core/Event.h"

namespace engine {

class Button : public WithFields<Button, Selectable>, public IPointerClickHandler {
public:
    Button() { SetTypeName("Button"); }

    Sink<> OnClick() { return onClick_; }
    // Drops every click listener, whoever added it (a screen giving the button a new action).
    void RemoveAllClickListeners() { onClick_.RemoveAllListeners(); }

    // Pointer events
    void OnPointerClick(PointerEventData& data) override;

    // Template fields
    static void Declare(FieldsOf<Button>& f);

private:
    Event<> onClick_;
};

}  // namespace engine
