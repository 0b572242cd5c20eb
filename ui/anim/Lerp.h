#pragma once
// Blend functions the tween engine hands to each animation, one per value type. The blend
// factor is not clamped (back and elastic curves overshoot) except for rotations. The simple
// ones are inline: a tween step calls its lerp directly.
#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"

namespace MiniAnimation {

class Lerp {
public:
    static float FloatLerp(float pStart, float pEnd, float pBlendFactor) {
        return (pEnd - pStart) * pBlendFactor + pStart;
    }
    // Blends in double: large values (timestamps, big counters) keep their precision.
    static double DoubleLerp(double pStart, double pEnd, float pBlendFactor) {
        return (pEnd - pStart) * static_cast<double>(pBlendFactor) + pStart;
    }
    // Rounds to the nearest integer.
    static int IntLerp(int pStart, int pEnd, float pBlendFactor);
    static engine::Vector2 Vector2Lerp(engine::Vector2 pStart, engine::Vector2 pEnd, float pBlendFactor) {
        return {pStart.x + (pEnd.x - pStart.x) * pBlendFactor, pStart.y + (pEnd.y - pStart.y) * pBlendFactor};
    }
    static engine::Vector3 Vector3Lerp(engine::Vector3 pStart, engine::Vector3 pEnd, float pBlendFactor) {
        return {pStart.x + (pEnd.x - pStart.x) * pBlendFactor, pStart.y + (pEnd.y - pStart.y) * pBlendFactor,
                pStart.z + (pEnd.z - pStart.z) * pBlendFactor};
    }
    static engine::Vector4 Vector4Lerp(engine::Vector4 pStart, engine::Vector4 pEnd, float pBlendFactor) {
        return {pStart.x + (pEnd.x - pStart.x) * pBlendFactor, pStart.y + (pEnd.y - pStart.y) * pBlendFactor,
                pStart.z + (pEnd.z - pStart.z) * pBlendFactor, pStart.w + (pEnd.w - pStart.w) * pBlendFactor};
    }
    static engine::Color ColorLerp(engine::Color pStart, engine::Color pEnd, float pBlendFactor) {
        return {pStart.r + (pEnd.r - pStart.r) * pBlendFactor, pStart.g + (pEnd.g - pStart.g) * pBlendFactor,
                pStart.b + (pEnd.b - pStart.b) * pBlendFactor, pStart.a + (pEnd.a - pStart.a) * pBlendFactor};
    }
    // The partial relative rotation applied after pStart; the factor is limited to 0..1.
    static engine::Quaternion QuaternionLerp(engine::Quaternion pStart, engine::Quaternion pEnd, float pBlendFactor);
};

}  // namespace MiniAnimation
