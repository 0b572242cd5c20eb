#pragma once
// Light stand-in: settings only (effects switch a flash light on and off).
#include "engine/assets/WithFields.h"
#include "engine/core/Component.h"
#include "engine/math/Color.h"

namespace engine {

enum class LightType { Directional, Point, Spot };

class Light : public WithFields<Light, Behaviour> {
public:
    LightType Type() const { return type_; }
    void SetType(LightType t) { type_ = t; }
    Color GetColor() const { return color_; }
    void SetColor(Color c) { color_ = c; }
    float Intensity() const { return intensity_; }
    void SetIntensity(float i) { intensity_ = i; }
    float Range() const { return range_; }
    void SetRange(float r) { range_ = r; }

    // Template fields (the table in the .cpp lists them)
    static void Declare(FieldsOf<Light>& f);

private:
    LightType type_ = LightType::Point;
    Color color_ = Color::white();
    float intensity_ = 1;
    float range_ = 10;
};

}  // namespace engine
