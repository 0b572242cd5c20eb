#pragma once
// Something drawn on a canvas, and so something a pointer can hit: the input system only hits
// enabled graphics with raycastTarget on. A bare Graphic draws nothing and still takes
// touches (an invisible blocker).
#include <memory>

#include "engine/assets/WithFields.h"
#include "engine/core/Component.h"
#include "engine/math/Color.h"

namespace engine {

class RectTransform;

class Graphic : public WithFields<Graphic, Behaviour> {
public:
    Graphic() { SetTypeName("Graphic"); }

    // Look
    Color GetColor() const { return color_; }
    void SetColor(Color c) { color_ = c; }
    float Alpha() const { return color_.a; }
    void SetAlpha(float a) { color_.a = a; }

    // Touches
    bool RaycastTarget() const { return raycastTarget_; }
    void SetRaycastTarget(bool on) { raycastTarget_ = on; }

    RectTransform& Rect() const;

    // Template fields
    static void Declare(FieldsOf<Graphic>& f);

private:
    Color color_ = Color::white();
    bool raycastTarget_ = true;
};

}  // namespace engine
