#pragma once
// A plane as a unit normal and a signed distance: the points p with Dot(normal, p) + distance == 0.
#include "engine/math/Vector.h"

namespace engine {

struct Plane {
    Vector3 normal{0, 1, 0};
    float distance = 0.0f;

    constexpr Plane() = default;
    // The normal is normalized; a zero normal gives a degenerate plane that nothing crosses.
    Plane(Vector3 inNormal, float d) : normal(inNormal.Normalized()), distance(d) {}
    Plane(Vector3 inNormal, Vector3 inPoint) : normal(inNormal.Normalized()), distance(-Vector3::Dot(normal, inPoint)) {}

    float GetDistanceToPoint(Vector3 p) const { return Vector3::Dot(normal, p) + distance; }
};

}  // namespace engine
