#include "ui/anim/Lerp.h"

#include <algorithm>
#include <cmath>

namespace MiniAnimation {

using engine::Color;
using engine::Quaternion;
using engine::Vector2;
using engine::Vector3;
using engine::Vector4;

float Lerp::FloatLerp(float pStart, float pEnd, float pBlendFactor) {
    return (pEnd - pStart) * pBlendFactor + pStart;
}

double Lerp::DoubleLerp(double pStart, double pEnd, float pBlendFactor) {
    return (pEnd - pStart) * static_cast<double>(pBlendFactor) + pStart;
}

int Lerp::IntLerp(int pStart, int pEnd, float pBlendFactor) {
    double v = (static_cast<double>(pEnd) - pStart) * pBlendFactor + pStart;
    return static_cast<int>(std::lround(v));
}

Vector2 Lerp::Vector2Lerp(Vector2 pStart, Vector2 pEnd, float pBlendFactor) {
    return {pStart.x + (pEnd.x - pStart.x) * pBlendFactor, pStart.y + (pEnd.y - pStart.y) * pBlendFactor};
}

Vector3 Lerp::Vector3Lerp(Vector3 pStart, Vector3 pEnd, float pBlendFactor) {
    return {pStart.x + (pEnd.x - pStart.x) * pBlendFactor, pStart.y + (pEnd.y - pStart.y) * pBlendFactor,
            pStart.z + (pEnd.z - pStart.z) * pBlendFactor};
}

Vector4 Lerp::Vector4Lerp(Vector4 pStart, Vector4 pEnd, float pBlendFactor) {
    return {pStart.x + (pEnd.x - pStart.x) * pBlendFactor, pStart.y + (pEnd.y - pStart.y) * pBlendFactor,
            pStart.z + (pEnd.z - pStart.z) * pBlendFactor, pStart.w + (pEnd.w - pStart.w) * pBlendFactor};
}

Color Lerp::ColorLerp(Color pStart, Color pEnd, float pBlendFactor) {
    return {pStart.r + (pEnd.r - pStart.r) * pBlendFactor, pStart.g + (pEnd.g - pStart.g) * pBlendFactor,
            pStart.b + (pEnd.b - pStart.b) * pBlendFactor, pStart.a + (pEnd.a - pStart.a) * pBlendFactor};
}

Quaternion Lerp::QuaternionLerp(Quaternion pStart, Quaternion pEnd, float pBlendFactor) {
    const float t = std::clamp(pBlendFactor, 0.0f, 1.0f);
    Quaternion d = pEnd * Quaternion::Inverse(pStart);
    // The short way round: d and -d are the same rotation.
    if (Quaternion::Dot(d, Quaternion::identity()) < 0) d = Quaternion{-d.x, -d.y, -d.z, -d.w};
    Quaternion p{d.x * t, d.y * t, d.z * t, 1 + (d.w - 1) * t};
    float len = std::sqrt(Quaternion::Dot(p, p));
    p = len > 0 ? Quaternion{p.x / len, p.y / len, p.z / len, p.w / len} : Quaternion::identity();
    return p * pStart;
}

}  // namespace MiniAnimation
