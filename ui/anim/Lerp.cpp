/*
 * Holds the two blends that need more than a per-component formula: integers, which must round,
 * and rotations, which must stay unit length.
 */
#include "ui/anim/Lerp.h"

#include <algorithm>
#include <cmath>

namespace MiniAnimation {

using engine::Quaternion;

int Lerp::IntLerp(int pStart, int pEnd, float pBlendFactor) {
    // Subtracting in double avoids int overflow for far-apart ends. Halves round away from zero: 0
    // to 5 at 0.5 gives 2.5, then 3.
    double v = (static_cast<double>(pEnd) - pStart) * pBlendFactor + pStart;
    return static_cast<int>(std::lround(v));
}

Quaternion Lerp::QuaternionLerp(Quaternion pStart, Quaternion pEnd, float pBlendFactor) {
    const float t = std::clamp(pBlendFactor, 0.0f, 1.0f);
    // The rotation that takes pStart to pEnd, so d * pStart is pEnd again.
    Quaternion d = pEnd * Quaternion::Inverse(pStart);
    // The short way round: d and -d are the same rotation.
    if (Quaternion::Dot(d, Quaternion::identity()) < 0) d = Quaternion{-d.x, -d.y, -d.z, -d.w};
    // Blends from identity (0, 0, 0, 1) towards d; the straight-line mix is shorter than a unit
    // quaternion, hence the division by its length.
    Quaternion p{d.x * t, d.y * t, d.z * t, 1 + (d.w - 1) * t};
    float len = std::sqrt(Quaternion::Dot(p, p));
    p = len > 0 ? Quaternion{p.x / len, p.y / len, p.z / len, p.w / len} : Quaternion::identity();
    return p * pStart;
}

}  // namespace MiniAnimation
