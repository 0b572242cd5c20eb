#include "engine/scene/SpriteRenderer.h"

#include "engine/assets/Fields.h"

namespace engine {

const FieldList& SpriteRenderer::DeclaredFields() {
    static const FieldList table = [] {
        FieldsOf<SpriteRenderer> f;
        f.Field("color", &SpriteRenderer::color_);
        return f;
    }();
    return table;
}

const FieldTable* SpriteRenderer::Fields() const { return &DeclaredFields(); }

}  // namespace engine
