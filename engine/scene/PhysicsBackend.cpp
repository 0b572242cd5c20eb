/*
 * Tests shapes by brute force, and reports results as indices into the caller's span, which the
 * caller maps back to colliders. Both list-filling methods append without clearing.
 */
#include "engine/scene/PhysicsBackend.h"

namespace engine {

void PlainPhysicsBackend::Raycast(std::span<const PhysicsShape> shapes, const Ray& ray, float maxDistance,
                                  std::vector<ShapeHit>& hits) {
    for (size_t i = 0; i < shapes.size(); ++i)
        if (auto hit = RayShape(ray, maxDistance, shapes[i].shape)) hits.push_back({static_cast<int>(i), *hit});
}

bool PlainPhysicsBackend::Overlap(const WorldShape& a, const WorldShape& b) { return ShapesOverlap(a, b); }

void PlainPhysicsBackend::Step(std::span<const PhysicsShape> shapes, std::vector<ShapePair>& touching) {
    const int n = static_cast<int>(shapes.size());
    for (int i = 0; i < n; ++i) {
        const PhysicsShape& a = shapes[static_cast<size_t>(i)];
        const float ra = a.shape.BoundingRadius();
        // Starting at i + 1 visits each pair once and yields a < b.
        for (int j = i + 1; j < n; ++j) {
            const PhysicsShape& b = shapes[static_cast<size_t>(j)];
            if (!a.hasBody && !b.hasBody) continue;
            const float reach = ra + b.shape.BoundingRadius();
            // Cheap rejection by bounding spheres, squared to avoid a root: radii 1 and 0.5 reach
            // 1.5, so centres 2 apart give 4 > 2.25 and are skipped.
            if ((a.shape.center - b.shape.center).SqrMagnitude() > reach * reach) continue;
            if (ShapesOverlap(a.shape, b.shape)) touching.push_back({i, j});
        }
    }
}

}  // namespace engine
