/*
 * Ties the light's settings to template field names.
 */
#include "engine/scene/Light.h"

#include "engine/assets/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/base/Log.h"

namespace engine {

void Light::Declare(FieldsOf<Light>& f) {
    // The names stand in the order of LightType's values.
    f.Enum("type", &Light::type_, {"Directional", "Point", "Spot"});
    f.Field("color", &Light::color_);
    f.Field("intensity", &Light::intensity_);
    f.Field("range", &Light::range_);
}

}  // namespace engine
