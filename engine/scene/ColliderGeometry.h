#pragma once
// Collider shapes in world space and the exact tests on them: a ray against one shape, and
// whether two shapes overlap. Plain functions on plain data, so a backend can use them and
// tests can check them without a scene.
//
// Rules shared by every test: a ray that starts inside a shape does not hit it (it leaves the
// shape rather than enters it; one starting on the surface and going in hits at distance 0),
// and shapes that only touch overlap.
#include <cstdint>
#include <optional>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"
#include "engine/scene/Camera.h"

namespace engine {

enum class ShapeKind : uint8_t { Sphere, Box, Capsule };

struct WorldShape {
    ShapeKind kind = ShapeKind::Sphere;
    Vector3 center;                                 // of the sphere, the box, or the capsule's inner segment
    float radius = 0;                               // sphere and capsule
    Vector3 halfExtents;                            // box, along its own axes
    Quaternion rotation = Quaternion::identity();  // box
    Vector3 halfSegment;                            // capsule: from the centre to one end of its inner segment

    // A sphere around `center` that holds the whole shape (the broad test of a pair).
    float BoundingRadius() const;
};

struct ShapeRayHit {
    float distance = 0;  // along the ray
    Vector3 normal;      // unit, out of the shape at the point hit
};

// Where `ray` (unit direction) enters `shape` within maxDistance, or nullopt.
std::optional<ShapeRayHit> RayShape(const Ray& ray, float maxDistance, const WorldShape& shape);

// Whether the two shapes overlap or touch. Box against box is the separating-axis test on the
// fifteen axes, exact for any rotation; capsule against box searches the capsule's segment for
// its point nearest the box (the distance is convex along it), to float precision.
bool ShapesOverlap(const WorldShape& a, const WorldShape& b);

}  // namespace engine
