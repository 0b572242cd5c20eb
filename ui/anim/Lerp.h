#pragma once
// Blend functions the tween engine hands to each animation, one per value type. The blend
// factor is not clamped (back and elastic curves overshoot) except for rotations.
#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"

namespace MiniAnimation {

class Lerp {
public:
    static float FloatLerp(float pStart, float pEnd, float pBlendFactor);
    // Blends in double: large values (timestamps, big counters) keep their precision.
    static double DoubleLerp(double pStart, double pEnd, float pBlendFactor);
    // Rounds to the nearest integer.
    static int IntLerp(int pStart, int pEnd, float pBlendFactor);
    static engine::Vector2 Vector2Lerp(engine::Vector2 pStart, engine::Vector2 pEnd, float pBlendFactor);
    static engine::Vector3 Vector3Lerp(engine::Vector3 pStart, engine::Vector3 pEnd, float pBlendFactor);
    static engine::Vector4 Vector4Lerp(engine::Vector4 pStart, engine::Vector4 pEnd, float pBlendFactor);
    static engine::Color ColorLerp(engine::Color pStart, engine::Color pEnd, float pBlendFactor);
    // The partial relative rotation applied after pStart; the factor is limited to 0..1.
    static engine::Quaternion QuaternionLerp(engine::Quaternion pStart, engine::Quaternion pEnd, float pBlendFactor);
};

}  // namespace MiniAnimation
