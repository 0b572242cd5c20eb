#pragma once
// Sprite drawer stand-in: the colour its sprite is tinted with, kept so tests can read back
// what would have been drawn.
#include "engine/assets/WithFields.h"
#include "engine/core/Component.h"
#include "engine/math/Color.h"

namespace engine {

class SpriteRenderer : public WithFields<SpriteRenderer, Component> {
public:
    Color GetColor() const { return color_; }
    void SetColor(Color c) { color_ = c; }

    // Template fields (the table in the .cpp lists them)
    static void Declare(FieldsOf<SpriteRenderer>& f);

private:
    Color color_ = Color::white();
};

}  // namespace engine
