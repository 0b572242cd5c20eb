/*
 * Builds rotations from angles, axes and directions, reads Euler angles back, and blends between
 * orientations. The direction constructors reduce their inputs to unit vectors first and give up
 * on zero ones. Matrix conversion and blending end in Normalized, which turns a vanishing
 * quaternion into identity. The clamped blends defer to the unclamped ones, and RotateTowards
 * turns the degrees from Angle into a blend fraction. Nothing is kept between calls.
 */
#include "engine/math/Quaternion.h"

#include <ostream>
#include <sstream>

#include "engine/base/Log.h"

namespace engine {

namespace {
// Rotation matrix rows (r0 r1 r2) to quaternion; the largest diagonal term keeps precision.
Quaternion FromMatrix(float m00, float m01, float m02, float m10, float m11, float m12,
                      float m20, float m21, float m22) {
    const float trace = m00 + m11 + m22;
    Quaternion q;
    // In each branch s is four times the component stored as 0.25 * s, here w. A 90 degree turn
    // about y has m02 = 1, m20 = -1, m11 = 1, so trace is 1, s is 2.828 and y = w = 0.707.
    if (trace > 0.0f) {
        const float s = std::sqrt(trace + 1.0f) * 2.0f;
        q = {(m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, 0.25f * s};
    } else if (m00 > m11 && m00 > m22) {
        // A half turn has w = 0, which would make s zero in the first branch. For 180 degrees
        // about x the diagonal is (1, -1, -1), so s is 4 and x is 1.
        const float s = std::sqrt(1.0f + m00 - m11 - m22) * 2.0f;
        q = {0.25f * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s};
    } else if (m11 > m22) {
        const float s = std::sqrt(1.0f + m11 - m00 - m22) * 2.0f;
        q = {(m01 + m10) / s, 0.25f * s, (m12 + m21) / s, (m02 - m20) / s};
    } else {
        const float s = std::sqrt(1.0f + m22 - m00 - m11) * 2.0f;
        q = {(m02 + m20) / s, (m12 + m21) / s, 0.25f * s, (m10 - m01) / s};
    }
    return q.Normalized();
}

// Wraps degrees into [0, 360); Repeat alone can return 360 for tiny negatives.
float WrapDegrees(float degrees) {
    const float wrapped = Mathf::Repeat(degrees, 360.0f);
    return wrapped >= 360.0f ? 0.0f : wrapped;
}
}  // namespace

Quaternion Quaternion::Euler(Vector3 degrees) {
    // Quaternions hold half angles: 90 degrees of yaw becomes sin and cos of 45, giving y = w =
    // 0.707.
    const Vector3 h = degrees * (Mathf::Deg2Rad * 0.5f);
    const float sx = std::sin(h.x), cx = std::cos(h.x);
    const float sy = std::sin(h.y), cy = std::cos(h.y);
    const float sz = std::sin(h.z), cz = std::cos(h.z);
    // qy * qx * qz, expanded.
    return {cy * sx * cz + sy * cx * sz,
            sy * cx * cz - cy * sx * sz,
            cy * cx * sz - sy * sx * cz,
            cy * cx * cz + sy * sx * sz};
}

Vector3 Quaternion::EulerAngles() const {
    const Quaternion q = Normalized();
    // Only the matrix terms the Y * X * Z decomposition needs; m12 = -sin(pitch).
    const float m12 = 2.0f * (q.y * q.z - q.w * q.x);
    // Rounding can push the term just past 1, where asin would return NaN.
    const float sinPitch = Mathf::Clamp(-m12, -1.0f, 1.0f);
    float pitch = std::asin(sinPitch);
    float yaw;
    float roll;
    // The limit lies about a quarter degree from vertical. Below it both atan2 arguments carry the
    // same positive cos(pitch) factor, which cancels out; at vertical that factor reaches zero and
    // the angles are lost.
    if (std::fabs(sinPitch) < 0.99999f) {
        const float m02 = 2.0f * (q.x * q.z + q.w * q.y);
        const float m22 = 1.0f - 2.0f * (q.x * q.x + q.y * q.y);
        const float m10 = 2.0f * (q.x * q.y + q.w * q.z);
        const float m11 = 1.0f - 2.0f * (q.x * q.x + q.z * q.z);
        yaw = std::atan2(m02, m22);
        roll = std::atan2(m10, m11);
    } else {
        // Looking straight up or down: yaw and roll share an axis, so put it all in yaw.
        const float m20 = 2.0f * (q.x * q.z - q.w * q.y);
        const float m00 = 1.0f - 2.0f * (q.y * q.y + q.z * q.z);
        yaw = std::atan2(-m20, m00);
        roll = 0.0f;
    }
    // asin yields -90..90, so pitch comes out in 0..90 or from 270 up: -30 becomes 330.
    return {WrapDegrees(pitch * Mathf::Rad2Deg), WrapDegrees(yaw * Mathf::Rad2Deg),
            WrapDegrees(roll * Mathf::Rad2Deg)};
}

Quaternion Quaternion::AngleAxis(float degrees, Vector3 axis) {
    const Vector3 n = axis.Normalized();
    // An exact compare is enough, because Normalized returns precisely zero() for a vector too
    // short to have a direction.
    if (n == Vector3::zero()) return identity();
    const float half = degrees * Mathf::Deg2Rad * 0.5f;
    const Vector3 v = n * std::sin(half);
    return {v.x, v.y, v.z, std::cos(half)};
}

Quaternion Quaternion::FromToRotation(Vector3 from, Vector3 to) {
    const Vector3 a = from.Normalized();
    const Vector3 b = to.Normalized();
    if (a == Vector3::zero() || b == Vector3::zero()) return identity();
    const float d = Vector3::Dot(a, b);
    if (d < -0.999999f) {
        // Opposite: any axis perpendicular to `from` works; pick one that is not parallel.
        Vector3 axis = Vector3::Cross(Vector3::right(), a);
        // Cross with right vanishes when a lies along the x axis; up is then perpendicular to it.
        // AngleAxis normalises whichever axis is chosen.
        if (axis.SqrMagnitude() < 1e-6f) axis = Vector3::Cross(Vector3::up(), a);
        return AngleAxis(180.0f, axis);
    }
    const Vector3 c = Vector3::Cross(a, b);
    // The cross product has length sin(angle) and w is 1 + cos(angle), which is in the ratio of
    // the half-angle sine and cosine. Forward to right gives (0, 1, 0, 1), normalised to 0.707
    // each, a 90 degree turn, without trigonometry.
    return Quaternion{c.x, c.y, c.z, 1.0f + d}.Normalized();
}

Quaternion Quaternion::LookRotation(Vector3 forward, Vector3 up) {
    const Vector3 f = forward.Normalized();
    if (f == Vector3::zero()) {
        Log::Warning("Quaternion::LookRotation: zero forward vector, using identity");
        return identity();
    }
    const Vector3 r = Vector3::Cross(up, f).Normalized();
    // A zero or parallel up leaves no right axis, so the shortest arc from forward is used and
    // roll is whatever that arc gives.
    if (r == Vector3::zero()) return FromToRotation(Vector3::forward(), f);
    // f and r are unit length and perpendicular, so u needs no normalising. Swapping the operands
    // would flip it downwards.
    const Vector3 u = Vector3::Cross(f, r);
    // Columns of the rotation matrix are the rotated right, up and forward axes.
    return FromMatrix(r.x, u.x, f.x, r.y, u.y, f.y, r.z, u.z, f.z);
}

Quaternion Quaternion::Normalized() const {
    const float n = std::sqrt(Dot(*this, *this));
    if (n < 1e-12f) return identity();
    return {x / n, y / n, z / n, w / n};
}

float Quaternion::Angle(Quaternion a, Quaternion b) {
    // fabs makes q and -q count as the same orientation; Min keeps rounding from handing acos a
    // value above 1.
    const float d = Mathf::Min(std::fabs(Dot(a, b)), 1.0f);
    // Orientations closer than roughly 0.16 degrees report exactly 0, which RotateTowards takes as
    // arrival.
    return d > 1.0f - 1e-6f ? 0.0f : std::acos(d) * 2.0f * Mathf::Rad2Deg;
}

Quaternion Quaternion::Slerp(Quaternion a, Quaternion b, float t) { return SlerpUnclamped(a, b, Mathf::Clamp01(t)); }

Quaternion Quaternion::SlerpUnclamped(Quaternion a, Quaternion b, float t) {
    float d = Dot(a, b);
    // Negating b keeps its orientation but puts it on the near side of a, so the blend takes the
    // short way.
    if (d < 0.0f) {
        b = {-b.x, -b.y, -b.z, -b.w};
        d = -d;
    }
    // The limit corresponds to orientations about 3.6 degrees apart.
    if (d > 0.9995f) return LerpUnclamped(a, b, t);  // nearly equal: sin(theta) is too small to divide by
    const float theta = std::acos(d);
    const float s = std::sin(theta);
    // The weights are 1 and 0 at t = 0. Halfway across a 90 degree turn theta is 45 degrees and
    // both weights are 0.541.
    const float wa = std::sin((1.0f - t) * theta) / s;
    const float wb = std::sin(t * theta) / s;
    return Quaternion{a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb}
        .Normalized();
}

Quaternion Quaternion::Lerp(Quaternion a, Quaternion b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }

Quaternion Quaternion::LerpUnclamped(Quaternion a, Quaternion b, float t) {
    if (Dot(a, b) < 0.0f) b = {-b.x, -b.y, -b.z, -b.w};
    return Quaternion{Mathf::LerpUnclamped(a.x, b.x, t), Mathf::LerpUnclamped(a.y, b.y, t),
                      Mathf::LerpUnclamped(a.z, b.z, t), Mathf::LerpUnclamped(a.w, b.w, t)}
        .Normalized();
}

Quaternion Quaternion::RotateTowards(Quaternion from, Quaternion to, float maxDegreesDelta) {
    const float angle = Angle(from, to);
    // The zero test also guards the division below, and it returns `to` even for a negative step.
    if (angle == 0.0f || angle <= maxDegreesDelta) return to;  // exact arrival, no slerp rounding
    // With 90 degrees to go and a step of 30, t is 1/3. A negative step gives a negative t and
    // turns away from `to`.
    return SlerpUnclamped(from, to, maxDegreesDelta / angle);
}

std::string Quaternion::ToString() const {
    std::ostringstream out;
    out << *this;
    return out.str();
}

std::ostream& operator<<(std::ostream& out, const Quaternion& q) {
    return out << '(' << q.x << ", " << q.y << ", " << q.z << ", " << q.w << ')';
}

}  // namespace engine
