/*
 * Holds the parts of the vector types kept out of the header: unsigned angles in degrees and text
 * output, with ToString going through the same stream operators that logs use.
 */
#include "engine/math/Vector.h"

#include <ostream>
#include <sstream>

namespace engine {

namespace {
// acos of the normalised dot; the product of squared lengths avoids two square roots.
float AngleFromDot(float dot, float sqrLengthProduct) {
    const float denominator = std::sqrt(sqrLengthProduct);
    // A zero vector on either side makes the product zero; returning 0 avoids dividing by it.
    if (denominator < 1e-15f) return 0.0f;
    // Rounding can lift the cosine of parallel vectors slightly above 1, where acos gives NaN. For
    // (1, 0) and (0, 2) the dot is 0 and the result 90.
    return std::acos(Mathf::Clamp(dot / denominator, -1.0f, 1.0f)) * Mathf::Rad2Deg;
}

template <class V>
std::string Format(const V& v) {
    std::ostringstream out;
    out << v;
    return out.str();
}
}  // namespace

float Vector2::Angle(Vector2 from, Vector2 to) {
    return AngleFromDot(Dot(from, to), from.SqrMagnitude() * to.SqrMagnitude());
}
float Vector3::Angle(Vector3 from, Vector3 to) {
    return AngleFromDot(Dot(from, to), from.SqrMagnitude() * to.SqrMagnitude());
}

std::string Vector2::ToString() const { return Format(*this); }
std::string Vector3::ToString() const { return Format(*this); }
std::string Vector4::ToString() const { return Format(*this); }

std::ostream& operator<<(std::ostream& out, const Vector2& v) {
    return out << '(' << v.x << ", " << v.y << ')';
}
std::ostream& operator<<(std::ostream& out, const Vector3& v) {
    return out << '(' << v.x << ", " << v.y << ", " << v.z << ')';
}
std::ostream& operator<<(std::ostream& out, const Vector4& v) {
    return out << '(' << v.x << ", " << v.y << ", " << v.z << ", " << v.w << ')';
}

}  // namespace engine
