#pragma once
// Sprite drawer stand-in: the colour its sprite is tinted with, kept so tests can read back
// what would have been drawn.
#include "engine/core/Component.h"
#include "engine/math/Color.h"

namespace engine {

class SpriteRenderer : public Component {
public:
    Color GetColor() const { return color_; }
    void SetColor(Color c) { color_ = c; }

    // Template fields (the table in the .cpp lists them)
    static const FieldList& DeclaredFields();
    const FieldTable* Fields() const override;

private:
    Color color_ = Color::white();
};

}  // namespace engine
