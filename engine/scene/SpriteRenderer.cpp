/*
 * Binds the sprite's tint to the template field "color".
 */
#include "engine/scene/SpriteRenderer.h"

#include "engine/assets/Fields.h"

namespace engine {

void SpriteRenderer::Declare(FieldsOf<SpriteRenderer>& f) {
    f.Field("color", &SpriteRenderer::color_);
}

}  // namespace engine
