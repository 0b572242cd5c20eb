#pragma once
// Unit quaternion rotations in the engine's left-handed frame (+x right, +y up, +z forward).
// Euler angles are degrees and apply roll (z) first, then pitch (x), then yaw (y), so
// Euler(0, 90, 0) turns forward into right. Inputs are expected to be unit length; results
// of the interpolating functions are renormalised so drift does not build up.
#include <iosfwd>

#include "engine/math/Vector.h"

namespace engine {

struct Quaternion {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 1.0f;  // default is the identity, not the unusable all-zero quaternion

    constexpr Quaternion() = default;
    constexpr Quaternion(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}

    static constexpr Quaternion identity() { return {0, 0, 0, 1}; }

    bool operator==(const Quaternion&) const = default;  // exact; q and -q differ here but not in Angle

    // --- construction from angles and directions ---
    static Quaternion Euler(Vector3 degrees);
    static Quaternion Euler(float x, float y, float z) { return Euler(Vector3{x, y, z}); }
    static Quaternion AngleAxis(float degrees, Vector3 axis);  // identity for a zero axis
    static Quaternion FromToRotation(Vector3 from, Vector3 to);
    // Turns forward onto `forward` keeping up as close to `up` as possible. A zero forward
    // logs a warning and gives identity; an up parallel to forward is ignored.
    static Quaternion LookRotation(Vector3 forward, Vector3 up = Vector3::up());

    // --- queries ---
    Vector3 EulerAngles() const;  // each component in [0, 360)
    Quaternion Normalized() const;
    static constexpr float Dot(Quaternion a, Quaternion b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
    static float Angle(Quaternion a, Quaternion b);  // degrees between the two orientations, 0..180
    static constexpr Quaternion Inverse(Quaternion q);

    // --- interpolation (always the short way round) ---
    static Quaternion Slerp(Quaternion a, Quaternion b, float t);  // t clamped to 0..1
    static Quaternion SlerpUnclamped(Quaternion a, Quaternion b, float t);
    static Quaternion Lerp(Quaternion a, Quaternion b, float t);  // normalised lerp, cheaper than Slerp
    static Quaternion LerpUnclamped(Quaternion a, Quaternion b, float t);
    static Quaternion RotateTowards(Quaternion from, Quaternion to, float maxDegreesDelta);

    std::string ToString() const;
};

// Conjugate over squared length, so slightly denormalised input still inverts correctly.
constexpr Quaternion Quaternion::Inverse(Quaternion q) {
    const float n = Dot(q, q);
    return n > 0.0f ? Quaternion{-q.x / n, -q.y / n, -q.z / n, q.w / n} : identity();
}

// a * b applies b first, then a.
constexpr Quaternion operator*(Quaternion a, Quaternion b) {
    return {a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y,
            a.w * b.y + a.y * b.w + a.z * b.x - a.x * b.z,
            a.w * b.z + a.z * b.w + a.x * b.y - a.y * b.x,
            a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z};
}
constexpr Quaternion& operator*=(Quaternion& a, Quaternion b) { return a = a * b; }

// Rotates v by q (q v q^-1, expanded for a unit q).
constexpr Vector3 operator*(Quaternion q, Vector3 v) {
    const Vector3 u{q.x, q.y, q.z};
    const Vector3 t = Vector3::Cross(u, v) * 2.0f;
    return v + t * q.w + Vector3::Cross(u, t);
}

std::ostream& operator<<(std::ostream& out, const Quaternion& q);

}  // namespace engine
