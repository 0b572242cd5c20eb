/*
 * Screens ray and gravity calls from game code before they reach the run's PhysicsScene. The
 * Raycast and Linecast overloads narrow down to the Ray form, which passes input through Checked
 * and then asks the scene. Queries and Gravity() only look for an existing scene, while SetGravity
 * may create one.
 */
#include "engine/scene/Physics.h"

#include <cmath>

#include "engine/base/Log.h"
#include "engine/scene/PhysicsScene.h"

namespace engine {

namespace {
bool Finite(Vector3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

// The ray made safe to cast: a unit direction and a distance that is not negative. False, with
// a warning, for input that can hit nothing sensible.
bool Checked(const Ray& ray, float maxDistance, Ray& out) {
    const float length = ray.direction.Magnitude();
    // Written as !(length > 1e-12f) so that a NaN length is refused too. An infinite maxDistance
    // passes, since it is the default and means no limit.
    if (!Finite(ray.origin) || !Finite(ray.direction) || std::isnan(maxDistance) || maxDistance < 0 ||
        !(length > 1e-12f)) {
        Log::Warning(Str("Physics: ray from ", ray.origin.ToString(), " along ", ray.direction.ToString(),
                         " over ", maxDistance, " hits nothing"));
        return false;
    }
    // Only the direction is scaled, so distances stay in world units: direction (0, 0, 5) becomes
    // (0, 0, 1) and a maxDistance of 10 still reaches 10 units.
    out = Ray{ray.origin, ray.direction / length};
    return true;
}
}  // namespace

Vector3 Physics::Gravity() {
    const PhysicsScene* scene = PhysicsScene::Current();
    return scene ? scene->Gravity() : kDefaultGravity;
}

void Physics::SetGravity(Vector3 gravity) {
    if (PhysicsScene* scene = PhysicsScene::Ensure())
        scene->SetGravity(gravity);
    else
        Log::Warning("Physics: gravity set with no engine running; ignored");
}

bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, int layerMask, QueryTriggers triggers) {
    Ray checked;
    // The check comes first, so bad input logs its warning even when the run has no scene.
    if (!Checked(ray, maxDistance, checked)) return false;
    PhysicsScene* scene = PhysicsScene::Current();
    return scene && scene->Raycast(checked, maxDistance, layerMask, triggers, hit);
}

bool Physics::Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit, float maxDistance, int layerMask,
                      QueryTriggers triggers) {
    return Raycast(Ray{origin, direction}, hit, maxDistance, layerMask, triggers);
}

bool Physics::Raycast(const Camera& camera, Vector3 screenPoint, RaycastHit& hit, float maxDistance, int layerMask,
                      QueryTriggers triggers) {
    return Raycast(camera.ScreenPointToRay(screenPoint), hit, maxDistance, layerMask, triggers);
}

bool Physics::Linecast(Vector3 start, Vector3 end, RaycastHit& hit, int layerMask, QueryTriggers triggers) {
    const Vector3 along = end - start;
    const float length = along.Magnitude();
    // A zero-length line is an ordinary miss and returns without a warning. A length that is not
    // finite falls through, so that Checked can log it.
    if (std::isfinite(length) && length <= 1e-12f) return false;
    return Raycast(Ray{start, along}, hit, length, layerMask, triggers);
}

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance, int layerMask, QueryTriggers triggers) {
    std::vector<RaycastHit> hits;
    Ray checked;
    if (!Checked(ray, maxDistance, checked)) return hits;
    if (PhysicsScene* scene = PhysicsScene::Current())
        scene->RaycastAll(checked, maxDistance, layerMask, triggers, hits);
    return hits;
}

std::vector<RaycastHit> Physics::RaycastAll(Vector3 origin, Vector3 direction, float maxDistance, int layerMask,
                                            QueryTriggers triggers) {
    return RaycastAll(Ray{origin, direction}, maxDistance, layerMask, triggers);
}

}  // namespace engine
