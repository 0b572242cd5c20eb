/*
 * Lets templates set whether the mask's own graphic shows.
 */
#include "engine/ui/Mask.h"

#include "engine/assets/Fields.h"

namespace engine {

void Mask::Declare(FieldsOf<Mask>& f) {
    f.Field("showMaskGraphic", &Mask::showMaskGraphic_);
}

}  // namespace engine
