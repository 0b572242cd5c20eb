/*
 * Binds the trail's flags, lifetime, widths and colours to template fields by name. The clear
 * count has no field, so it changes only through Clear.
 */
#include "engine/scene/TrailRenderer.h"

#include "engine/assets/Fields.h"
#include "engine/core/GameObject.h"

namespace engine {

void TrailRenderer::Declare(FieldsOf<TrailRenderer>& f) {
    f.Field("enabled", &TrailRenderer::enabled_);
    f.Field("emitting", &TrailRenderer::emitting_);
    f.Field("time", &TrailRenderer::time_);
    f.Field("startWidth", &TrailRenderer::startWidth_);
    f.Field("endWidth", &TrailRenderer::endWidth_);
    f.Field("startColor", &TrailRenderer::startColor_);
    f.Field("endColor", &TrailRenderer::endColor_);
}

}  // namespace engine
