#include "engine/scene/TrailRenderer.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/scene/SceneFields.h"

namespace engine {

void TrailRenderer::ApplyFields(const Json& fields, TemplateContext& ctx) {
    (void)ctx;
    using namespace scenefields;
    const std::string where = Where("TrailRenderer", gameObject().Name());
    if (auto v = ReadBool(fields, "enabled", where)) enabled_ = *v;
    if (auto v = ReadBool(fields, "emitting", where)) emitting_ = *v;
    if (auto v = ReadFloat(fields, "time", where)) time_ = *v;
    if (auto v = ReadFloat(fields, "startWidth", where)) startWidth_ = *v;
    if (auto v = ReadFloat(fields, "endWidth", where)) endWidth_ = *v;
    if (auto v = ReadColor(fields, "startColor", where)) startColor_ = *v;
    if (auto v = ReadColor(fields, "endColor", where)) endColor_ = *v;
}

std::unique_ptr<Component> TrailRenderer::Clone() const {
    auto t = std::make_unique<TrailRenderer>();
    t->enabled_ = enabled_;
    t->emitting_ = emitting_;
    t->time_ = time_;
    t->startWidth_ = startWidth_;
    t->endWidth_ = endWidth_;
    t->startColor_ = startColor_;
    t->endColor_ = endColor_;
    return t;
}

}  // namespace engine
