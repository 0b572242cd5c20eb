#include "engine/scene/Light.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/base/Log.h"
#include "engine/scene/SceneFields.h"

namespace engine {

void Light::ApplyFields(const Json& fields, TemplateContext& ctx) {
    (void)ctx;
    using namespace scenefields;
    const std::string where = Where("Light", gameObject().Name());
    if (auto v = ReadString(fields, "type", where)) {
        if (*v == "Directional") type_ = LightType::Directional;
        else if (*v == "Point") type_ = LightType::Point;
        else if (*v == "Spot") type_ = LightType::Spot;
        else Log::Warning(Str(where, ": unknown light type '", *v, "'"));
    }
    if (auto v = ReadColor(fields, "color", where)) color_ = *v;
    if (auto v = ReadFloat(fields, "intensity", where)) intensity_ = *v;
    if (auto v = ReadFloat(fields, "range", where)) range_ = *v;
    if (auto v = ReadBool(fields, "enabled", where)) SetEnabled(*v);
}

std::unique_ptr<Component> Light::Clone() const {
    auto l = std::make_unique<Light>();
    l->type_ = type_;
    l->color_ = color_;
    l->intensity_ = intensity_;
    l->range_ = range_;
    l->SetEnabled(Enabled());
    return l;
}

}  // namespace engine
