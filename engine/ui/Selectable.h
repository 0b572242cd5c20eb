#pragma once
// Base of the widgets a player operates. A selectable takes input only when its own flag is
// on, it is active and enabled, and no canvas group above it switches interaction off.
#include <memory>

#include "engine/assets/WithFields.h"
#include "engine/core/Component.h"
#include "engine/ui/PointerHandlers.h"

namespace engine {

class Selectable : public WithFields<Selectable, Behaviour>, public IPointerDownHandler, public IPointerUpHandler {
public:
    Selectable() { SetTypeName("Selectable"); }

    // Interaction
    bool Interactable() const { return interactable_; }
    void SetInteractable(bool on) { interactable_ = on; }
    // Own flag, active and enabled, and allowed by the canvas groups.
    bool IsInteractable() const;
    // Held down by a pointer right now.
    bool IsPressed() const { return pressed_; }

    // Pointer events
    void OnPointerDown(PointerEventData& data) override;
    void OnPointerUp(PointerEventData& data) override;
    void OnDisable() override { pressed_ = false; }

    // Template fields
    static void Declare(FieldsOf<Selectable>& f);

private:
    bool interactable_ = true;
    bool pressed_ = false;
};

}  // namespace engine
