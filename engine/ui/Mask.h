#pragma once
// Clips the objects under it to its rectangle. Drawing is not simulated; what the game sees
// is that a pointer outside the mask cannot hit anything inside it (rows scrolled out of a
// list do not take taps).
#include <memory>

#include "engine/assets/WithFields.h"
#include "engine/core/Component.h"

namespace engine {

class Mask : public WithFields<Mask, Behaviour> {
public:
    Mask() { SetTypeName("Mask"); }

    bool ShowMaskGraphic() const { return showMaskGraphic_; }
    void SetShowMaskGraphic(bool on) { showMaskGraphic_ = on; }

    // Template fields
    static void Declare(FieldsOf<Mask>& f);

private:
    bool showMaskGraphic_ = true;
};

}  // namespace engine
