#include "engine/scene/Light.h"

#include "engine/assets/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/base/Log.h"

namespace engine {

const FieldList& Light::DeclaredFields() {
    static const FieldList table = [] {
        FieldsOf<Light> f(BehaviourFields());
        f.Enum("type", &Light::type_, {"Directional", "Point", "Spot"});
        f.Field("color", &Light::color_);
        f.Field("intensity", &Light::intensity_);
        f.Field("range", &Light::range_);
        return f;
    }();
    return table;
}

const FieldTable* Light::Fields() const { return &DeclaredFields(); }

}  // namespace engine
