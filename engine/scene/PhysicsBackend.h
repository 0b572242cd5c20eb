#pragma once
// What the physics scene asks of a physics engine: rays, overlaps and the pairs that touch
// after a step. The scene keeps everything else (which colliders exist, layer masks, the order
// of hits, contact messages), so another engine could stand behind this interface.
// PlainPhysicsBackend is ours and the default: exact tests on each pair, which is plenty for
// the few tens of colliders of a scene of this game.
#include <span>
#include <vector>

#include "engine/core/Object.h"
#include "engine/scene/ColliderGeometry.h"

namespace engine {

// One collider as the backend sees it.
struct PhysicsShape {
    ObjectId collider;
    WorldShape shape;
    bool isTrigger = false;
    bool hasBody = false;  // moves with a Rigidbody
};

struct ShapeHit {
    int shape = 0;  // index into the shapes asked about
    ShapeRayHit hit;
};

struct ShapePair {
    int a = 0;  // indices into the shapes asked about, a < b
    int b = 0;
};

class PhysicsBackend {
public:
    virtual ~PhysicsBackend() = default;

    // Appends every shape that `ray` (unit direction) enters within maxDistance, in any order;
    // a shape holding the ray's origin is not hit.
    virtual void Raycast(std::span<const PhysicsShape> shapes, const Ray& ray, float maxDistance,
                         std::vector<ShapeHit>& hits) = 0;
    // Whether two shapes overlap; touching counts.
    virtual bool Overlap(const WorldShape& a, const WorldShape& b) = 0;
    // After the bodies moved: appends the pairs of `shapes` that overlap and of which at least
    // one has a body, in any order.
    virtual void Step(std::span<const PhysicsShape> shapes, std::vector<ShapePair>& touching) = 0;
};

class PlainPhysicsBackend final : public PhysicsBackend {
public:
    void Raycast(std::span<const PhysicsShape> shapes, const Ray& ray, float maxDistance,
                 std::vector<ShapeHit>& hits) override;
    bool Overlap(const WorldShape& a, const WorldShape& b) override;
    void Step(std::span<const PhysicsShape> shapes, std::vector<ShapePair>& touching) override;
};

}  // namespace engine
