#pragma once
// Physics settings and ray queries of the running engine, for game code. Everything goes to the
// run's physics scene (engine/scene/PhysicsScene.h), so each run starts with the default
// gravity and sees only its own colliders.
//
// Rays: a collider is hit where the ray enters it within maxDistance, when its object's layer
// is in the layer mask. The default mask leaves out the "Ignore Raycast" layer (2). Triggers
// are hit like solids unless the query says QueryTriggers::Ignore. A collider that holds the
// ray's origin is not hit. Equal distances go to the lower collider id, so a run replays the
// same hits. A zero direction, a value that is not finite or a negative distance logs a
// warning and hits nothing.
#include <vector>

#include "engine/core/Object.h"
#include "engine/math/Mathf.h"
#include "engine/math/Vector.h"
#include "engine/scene/Camera.h"

namespace engine {

class Collider;
class GameObject;

// Whether a query hits trigger colliders.
enum class QueryTriggers { Collide, Ignore };

struct RaycastHit {
    Vector3 point;
    Vector3 normal;      // unit, out of the collider at the point
    float distance = 0;  // from the ray's origin
    Ref<Collider> collider;
    Ref<GameObject> gameObject;
};

struct Physics {
    static constexpr Vector3 kDefaultGravity{0.0f, -9.81f, 0.0f};
    static constexpr int kAllLayers = -1;
    static constexpr int kDefaultRaycastLayers = ~(1 << 2);  // all but "Ignore Raycast"

    // Gravity of the run's bodies. Must be finite; other values log and are ignored.
    static Vector3 Gravity();
    static void SetGravity(Vector3 gravity);

    // The nearest hit, into `hit`; false (hit untouched) when nothing is hit.
    static bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = Mathf::Infinity,
                        int layerMask = kDefaultRaycastLayers, QueryTriggers triggers = QueryTriggers::Collide);
    static bool Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit, float maxDistance = Mathf::Infinity,
                        int layerMask = kDefaultRaycastLayers, QueryTriggers triggers = QueryTriggers::Collide);
    // Through a screen point (pixels) of `camera`, from its near plane on (Camera::ScreenPointToRay).
    static bool Raycast(const Camera& camera, Vector3 screenPoint, RaycastHit& hit,
                        float maxDistance = Mathf::Infinity, int layerMask = kDefaultRaycastLayers,
                        QueryTriggers triggers = QueryTriggers::Collide);
    // From `start` to `end`; a line of no length hits nothing.
    static bool Linecast(Vector3 start, Vector3 end, RaycastHit& hit, int layerMask = kDefaultRaycastLayers,
                         QueryTriggers triggers = QueryTriggers::Collide);

    // Every hit, nearest first.
    static std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance = Mathf::Infinity,
                                              int layerMask = kDefaultRaycastLayers,
                                              QueryTriggers triggers = QueryTriggers::Collide);
    static std::vector<RaycastHit> RaycastAll(Vector3 origin, Vector3 direction, float maxDistance = Mathf::Infinity,
                                              int layerMask = kDefaultRaycastLayers,
                                              QueryTriggers triggers = QueryTriggers::Collide);
};

}  // namespace engine
