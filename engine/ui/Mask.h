#pragma once
// Clips the objects under it to its rectangle. Drawing is not simulated; what the game sees
// is that a pointer outside the mask cannot hit anything inside it (rows scrolled out of a
// list do not take taps).
#include <memory>

#include "engine/core/Component.h"

namespace engine {

class Mask : public Behaviour {
public:
    Mask() { SetTypeName("Mask"); }

    bool ShowMaskGraphic() const { return showMaskGraphic_; }
    void SetShowMaskGraphic(bool on) { showMaskGraphic_ = on; }

    // Template fields
    static const FieldList& DeclaredFields();
    const FieldTable* Fields() const override;

private:
    bool showMaskGraphic_ = true;
};

}  // namespace engine
