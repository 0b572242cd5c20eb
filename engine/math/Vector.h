/*
 * Defines two-, three- and four-component float vectors as plain values, with arithmetic as free
 * operators that return new vectors. The structs come first, then the conversions between them,
 * the operators, and finally the inline bodies built on those operators, an order the compiler
 * needs. Length work starts from SqrMagnitude, and a square root is taken where a real length is
 * required. Normalized, MoveTowards and ClampMagnitude handle zero-length input before dividing,
 * while the division operators leave that to the caller.
 */
#pragma once
// Plain float vectors in the engine's left-handed frame: +x right, +y up, +z forward.
// Small operations are inline on purpose; gameplay code calls them every frame.
// Equality is exact; compare with a tolerance (Mathf::Approximately, Distance) where it matters.
#include <cassert>
#include <iosfwd>
#include <string>

#include "engine/math/Mathf.h"

namespace engine {

// Vector2's converting constructors take these by reference, for which an incomplete type is
// enough; their bodies wait until the members are known.
struct Vector3;
struct Vector4;

// Two-component value that starts at zero. Arguments are mostly passed by value, so a function
// never changes the caller's vector through them.
struct Vector2 {
    float x = 0.0f;
    float y = 0.0f;

    constexpr Vector2() = default;
    constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}
    // Explicit, so a Vector3 cannot lose its z unnoticed when passed where a Vector2 is expected.
    constexpr explicit Vector2(const Vector3& v);  // drops z
    constexpr explicit Vector2(const Vector4& v);  // drops z and w

    static constexpr Vector2 zero() { return {0, 0}; }
    static constexpr Vector2 one() { return {1, 1}; }
    static constexpr Vector2 up() { return {0, 1}; }
    static constexpr Vector2 down() { return {0, -1}; }
    static constexpr Vector2 left() { return {-1, 0}; }
    static constexpr Vector2 right() { return {1, 0}; }

    // The range check is an assert and disappears under NDEBUG; an index outside the range then
    // reads or writes y.
    float& operator[](int i) { assert(i >= 0 && i < 2); return i == 0 ? x : y; }
    float operator[](int i) const { assert(i >= 0 && i < 2); return i == 0 ? x : y; }
    // Compares members as floats: 0 equals -0, and a vector holding NaN is not equal to itself.
    bool operator==(const Vector2&) const = default;

    // --- length ---
    constexpr float SqrMagnitude() const { return x * x + y * y; }
    // To compare lengths, SqrMagnitude gives the same order without the root. Components around
    // 1.8e19 and above overflow to infinity when squared.
    float Magnitude() const { return std::sqrt(SqrMagnitude()); }
    Vector2 Normalized() const;  // zero for (near) zero vectors, never NaN
    std::string ToString() const;

    // --- statics ---
    static constexpr float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
    static float Distance(Vector2 a, Vector2 b);
    // t outside 0..1 extrapolates: from 0 to 10 with t = 1.5 gives 15. At t = 1 rounding may leave
    // the result a hair off b.
    static constexpr Vector2 LerpUnclamped(Vector2 a, Vector2 b, float t) {
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
    }
    static constexpr Vector2 Lerp(Vector2 a, Vector2 b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }
    // Steps by a distance, unlike Lerp, which covers a fraction of the gap. A negative step moves
    // away from the target.
    static Vector2 MoveTowards(Vector2 current, Vector2 target, float maxDistanceDelta);
    static float Angle(Vector2 from, Vector2 to);  // unsigned, degrees, 0 if either is zero
    static constexpr Vector2 Scale(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
    // Works per component, so the result may be neither input: (1, 5) and (3, 2) give (1, 2).
    // Together with Max it finds the corners of a bounding box.
    static constexpr Vector2 Min(Vector2 a, Vector2 b) { return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y)}; }
    static constexpr Vector2 Max(Vector2 a, Vector2 b) { return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y)}; }
    // Shortens a vector longer than maxLength and keeps its direction; a shorter one comes back
    // unchanged. maxLength is expected to be non-negative.
    static Vector2 ClampMagnitude(Vector2 v, float maxLength);
};

// Three-component value for positions, directions and scales alike; nothing in the type tells them
// apart. The named directions follow the frame described above and are unit length, so they can be
// used as axes directly.
struct Vector3 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    constexpr Vector3() = default;
    constexpr Vector3(float x_, float y_, float z_) : x(x_), y(y_), z(z_) {}
    // Places the 2D point in the z = 0 plane. Explicit, so mixing 2D and 3D values has to be
    // spelled out.
    constexpr explicit Vector3(Vector2 v) : x(v.x), y(v.y), z(0.0f) {}
    constexpr explicit Vector3(const Vector4& v);  // drops w

    static constexpr Vector3 zero() { return {0, 0, 0}; }
    static constexpr Vector3 one() { return {1, 1, 1}; }
    static constexpr Vector3 up() { return {0, 1, 0}; }
    static constexpr Vector3 down() { return {0, -1, 0}; }
    static constexpr Vector3 left() { return {-1, 0, 0}; }
    static constexpr Vector3 right() { return {1, 0, 0}; }
    static constexpr Vector3 forward() { return {0, 0, 1}; }
    static constexpr Vector3 back() { return {0, 0, -1}; }

    // As the last branch takes whatever is left, an index outside the range reaches z once asserts
    // are compiled out.
    float& operator[](int i) { assert(i >= 0 && i < 3); return i == 0 ? x : (i == 1 ? y : z); }
    float operator[](int i) const { assert(i >= 0 && i < 3); return i == 0 ? x : (i == 1 ? y : z); }
    bool operator==(const Vector3&) const = default;

    // --- length ---
    constexpr float SqrMagnitude() const { return x * x + y * y + z * z; }
    float Magnitude() const { return std::sqrt(SqrMagnitude()); }
    // The result is exactly zero() when there is no direction, so callers can test it with ==, as
    // the quaternion constructors do.
    Vector3 Normalized() const;  // zero for (near) zero vectors, never NaN
    std::string ToString() const;

    // --- statics ---
    static constexpr float Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    // Same formula in either handedness: Cross(up, forward) == right.
    static constexpr Vector3 Cross(Vector3 a, Vector3 b) {
        // Perpendicular to both inputs, with length |a| |b| sin(angle): parallel or zero inputs
        // give zero. Swapping the operands negates the result, so the order decides which way an
        // axis points.
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
    static float Distance(Vector3 a, Vector3 b);
    static constexpr Vector3 LerpUnclamped(Vector3 a, Vector3 b, float t) {
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
    }
    static constexpr Vector3 Lerp(Vector3 a, Vector3 b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }
    static Vector3 MoveTowards(Vector3 current, Vector3 target, float maxDistanceDelta);
    static float Angle(Vector3 from, Vector3 to);  // unsigned, degrees, 0 if either is zero
    // Same result as a * b on two vectors, under a name that cannot be mistaken for a dot or cross
    // product.
    static constexpr Vector3 Scale(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    static constexpr Vector3 Min(Vector3 a, Vector3 b) {
        return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y), Mathf::Min(a.z, b.z)};
    }
    static constexpr Vector3 Max(Vector3 a, Vector3 b) {
        return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y), Mathf::Max(a.z, b.z)};
    }
    static Vector3 ClampMagnitude(Vector3 v, float maxLength);
};

// Four-component value in which w is an ordinary component: it counts towards length, dot product
// and distance, and dropping it in a conversion does not divide by it.
struct Vector4 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 0.0f;

    constexpr Vector4() = default;
    constexpr Vector4(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}
    // z and w keep their default of 0.
    constexpr explicit Vector4(Vector2 v) : x(v.x), y(v.y) {}
    // w is 0 unless given. In the usual homogeneous convention that marks a direction, so a point
    // needs an explicit 1.
    constexpr explicit Vector4(Vector3 v, float w_ = 0.0f) : x(v.x), y(v.y), z(v.z), w(w_) {}

    static constexpr Vector4 zero() { return {0, 0, 0, 0}; }
    static constexpr Vector4 one() { return {1, 1, 1, 1}; }

    float& operator[](int i) { assert(i >= 0 && i < 4); return i == 0 ? x : (i == 1 ? y : (i == 2 ? z : w)); }
    float operator[](int i) const { assert(i >= 0 && i < 4); return i == 0 ? x : (i == 1 ? y : (i == 2 ? z : w)); }
    bool operator==(const Vector4&) const = default;

    // --- length ---
    constexpr float SqrMagnitude() const { return x * x + y * y + z * z + w * w; }
    float Magnitude() const { return std::sqrt(SqrMagnitude()); }
    Vector4 Normalized() const;  // zero for (near) zero vectors, never NaN
    std::string ToString() const;

    // --- statics ---
    static constexpr float Dot(Vector4 a, Vector4 b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
    static float Distance(Vector4 a, Vector4 b);
    static constexpr Vector4 LerpUnclamped(Vector4 a, Vector4 b, float t) {
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t, a.w + (b.w - a.w) * t};
    }
    static constexpr Vector4 Lerp(Vector4 a, Vector4 b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }
    // The distance is measured over all four components, so a difference in w uses up part of the
    // step.
    static Vector4 MoveTowards(Vector4 current, Vector4 target, float maxDistanceDelta);
    static constexpr Vector4 Scale(Vector4 a, Vector4 b) { return {a.x * b.x, a.y * b.y, a.z * b.z, a.w * b.w}; }
    static constexpr Vector4 Min(Vector4 a, Vector4 b) {
        return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y), Mathf::Min(a.z, b.z), Mathf::Min(a.w, b.w)};
    }
    static constexpr Vector4 Max(Vector4 a, Vector4 b) {
        return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y), Mathf::Max(a.z, b.z), Mathf::Max(a.w, b.w)};
    }
};

// Defined here because reading v.z or v.w's neighbours needs the complete types, and constexpr use
// needs the bodies visible in the header.
constexpr Vector2::Vector2(const Vector3& v) : x(v.x), y(v.y) {}
constexpr Vector2::Vector2(const Vector4& v) : x(v.x), y(v.y) {}
constexpr Vector3::Vector3(const Vector4& v) : x(v.x), y(v.y), z(v.z) {}

// --- operators: scalar and component-wise ---
constexpr Vector2 operator+(Vector2 a, Vector2 b) { return {a.x + b.x, a.y + b.y}; }
constexpr Vector2 operator-(Vector2 a, Vector2 b) { return {a.x - b.x, a.y - b.y}; }
// Multiplies component by component: (2, 3) * (4, 5) is (8, 15). Use Dot for the scalar product.
constexpr Vector2 operator*(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
// No check for zero: a zero component in b gives infinity, or NaN for 0 / 0.
constexpr Vector2 operator/(Vector2 a, Vector2 b) { return {a.x / b.x, a.y / b.y}; }
constexpr Vector2 operator-(Vector2 v) { return {-v.x, -v.y}; }
constexpr Vector2 operator*(Vector2 v, float s) { return {v.x * s, v.y * s}; }
// Lets the scalar stand on the left as well; both forms give the same result.
constexpr Vector2 operator*(float s, Vector2 v) { return {v.x * s, v.y * s}; }
constexpr Vector2 operator/(Vector2 v, float s) { return {v.x / s, v.y / s}; }
// b is a copy, so a += a doubles a correctly.
constexpr Vector2& operator+=(Vector2& a, Vector2 b) { return a = a + b; }
constexpr Vector2& operator-=(Vector2& a, Vector2 b) { return a = a - b; }
// Compound scaling takes a scalar; for a component-wise product write a = a * b.
constexpr Vector2& operator*=(Vector2& v, float s) { return v = v * s; }
constexpr Vector2& operator/=(Vector2& v, float s) { return v = v / s; }

constexpr Vector3 operator+(Vector3 a, Vector3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
constexpr Vector3 operator-(Vector3 a, Vector3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
constexpr Vector3 operator*(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
// Divides per component, for example to undo a component-wise scale, so b must have no zero
// component.
constexpr Vector3 operator/(Vector3 a, Vector3 b) { return {a.x / b.x, a.y / b.y, a.z / b.z}; }
constexpr Vector3 operator-(Vector3 v) { return {-v.x, -v.y, -v.z}; }
constexpr Vector3 operator*(Vector3 v, float s) { return {v.x * s, v.y * s, v.z * s}; }
constexpr Vector3 operator*(float s, Vector3 v) { return {v.x * s, v.y * s, v.z * s}; }
// Divides each component instead of multiplying by 1 / s, which would round twice. A zero s is the
// caller's to rule out, as Normalized does with its length test.
constexpr Vector3 operator/(Vector3 v, float s) { return {v.x / s, v.y / s, v.z / s}; }
constexpr Vector3& operator+=(Vector3& a, Vector3 b) { return a = a + b; }
constexpr Vector3& operator-=(Vector3& a, Vector3 b) { return a = a - b; }
constexpr Vector3& operator*=(Vector3& v, float s) { return v = v * s; }
constexpr Vector3& operator/=(Vector3& v, float s) { return v = v / s; }

constexpr Vector4 operator+(Vector4 a, Vector4 b) { return {a.x + b.x, a.y + b.y, a.z + b.z, a.w + b.w}; }
constexpr Vector4 operator-(Vector4 a, Vector4 b) { return {a.x - b.x, a.y - b.y, a.z - b.z, a.w - b.w}; }
constexpr Vector4 operator*(Vector4 a, Vector4 b) { return {a.x * b.x, a.y * b.y, a.z * b.z, a.w * b.w}; }
constexpr Vector4 operator/(Vector4 a, Vector4 b) { return {a.x / b.x, a.y / b.y, a.z / b.z, a.w / b.w}; }
constexpr Vector4 operator-(Vector4 v) { return {-v.x, -v.y, -v.z, -v.w}; }
constexpr Vector4 operator*(Vector4 v, float s) { return {v.x * s, v.y * s, v.z * s, v.w * s}; }
constexpr Vector4 operator*(float s, Vector4 v) { return {v.x * s, v.y * s, v.z * s, v.w * s}; }
// Divides w too, so dividing by v.w turns a homogeneous point into one with w = 1, provided w is
// not zero.
constexpr Vector4 operator/(Vector4 v, float s) { return {v.x / s, v.y / s, v.z / s, v.w / s}; }
constexpr Vector4& operator+=(Vector4& a, Vector4 b) { return a = a + b; }
constexpr Vector4& operator-=(Vector4& a, Vector4 b) { return a = a - b; }
constexpr Vector4& operator*=(Vector4& v, float s) { return v = v * s; }
constexpr Vector4& operator/=(Vector4& v, float s) { return v = v / s; }

// --- inline bodies that need the operators ---
inline float Vector2::Distance(Vector2 a, Vector2 b) { return (a - b).Magnitude(); }
inline float Vector3::Distance(Vector3 a, Vector3 b) { return (a - b).Magnitude(); }
inline float Vector4::Distance(Vector4 a, Vector4 b) { return (a - b).Magnitude(); }

namespace detail {
// Shared by the three Normalized bodies. The test is strict, so a length of exactly this value
// still counts as none.
inline constexpr float kNormalizeEpsilon = 1e-5f;  // below this length a vector has no direction
}

inline Vector2 Vector2::Normalized() const {
    const float m = Magnitude();
    // (3, 4) has length 5 and becomes (0.6, 0.8); (0.000005, 0) falls below the limit and becomes
    // zero.
    return m > detail::kNormalizeEpsilon ? *this / m : zero();
}
inline Vector3 Vector3::Normalized() const {
    const float m = Magnitude();
    return m > detail::kNormalizeEpsilon ? *this / m : zero();
}
inline Vector4 Vector4::Normalized() const {
    const float m = Magnitude();
    return m > detail::kNormalizeEpsilon ? *this / m : zero();
}

// Lands exactly on target once within reach; never overshoots.
inline Vector2 Vector2::MoveTowards(Vector2 current, Vector2 target, float maxDistanceDelta) {
    const Vector2 to = target - current;
    const float sqr = to.SqrMagnitude();
    // The sign test is needed because squaring hides it: a step of -5 at distance 3 would compare
    // 9 <= 25 and jump to the target. The zero test keeps a negative step from dividing by zero
    // when already there.
    if (sqr == 0.0f || (maxDistanceDelta >= 0.0f && sqr <= maxDistanceDelta * maxDistanceDelta)) return target;
    // From (0, 0) to (3, 4) with a step of 2 the factor is 2 / 5, giving (1.2, 1.6).
    return current + to * (maxDistanceDelta / std::sqrt(sqr));
}
inline Vector3 Vector3::MoveTowards(Vector3 current, Vector3 target, float maxDistanceDelta) {
    const Vector3 to = target - current;
    const float sqr = to.SqrMagnitude();
    // Returning target itself, not a computed point, lets callers detect arrival with ==.
    if (sqr == 0.0f || (maxDistanceDelta >= 0.0f && sqr <= maxDistanceDelta * maxDistanceDelta)) return target;
    return current + to * (maxDistanceDelta / std::sqrt(sqr));
}
inline Vector4 Vector4::MoveTowards(Vector4 current, Vector4 target, float maxDistanceDelta) {
    const Vector4 to = target - current;
    const float sqr = to.SqrMagnitude();
    if (sqr == 0.0f || (maxDistanceDelta >= 0.0f && sqr <= maxDistanceDelta * maxDistanceDelta)) return target;
    return current + to * (maxDistanceDelta / std::sqrt(sqr));
}

inline Vector2 Vector2::ClampMagnitude(Vector2 v, float maxLength) {
    const float sqr = v.SqrMagnitude();
    // (6, 8) limited to 5 compares 100 > 25 and is scaled by 0.5 to (3, 4). For a non-negative
    // limit, a zero vector never passes the test, so the division cannot meet a zero length.
    return sqr > maxLength * maxLength ? v * (maxLength / std::sqrt(sqr)) : v;
}
inline Vector3 Vector3::ClampMagnitude(Vector3 v, float maxLength) {
    const float sqr = v.SqrMagnitude();
    // Comparing squares spares the root for vectors already within the limit. A limit of 0 gives
    // the zero vector.
    return sqr > maxLength * maxLength ? v * (maxLength / std::sqrt(sqr)) : v;
}

// For printing in logs and test failures.
std::ostream& operator<<(std::ostream& out, const Vector2& v);
// <iosfwd> is enough for these declarations; code that prints a vector must include <ostream> or
// another stream header itself.
std::ostream& operator<<(std::ostream& out, const Vector3& v);
std::ostream& operator<<(std::ostream& out, const Vector4& v);

}  // namespace engine
