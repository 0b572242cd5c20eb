/*
 * Hands out projectiles from the pool kept for their template. Creat checks the template, asks
 * GetManager for its pool and passes the placement on; a missing template or pool gives nullptr.
 */
#include "trip/ProjectileManager.h"

#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "framework/singleton/RunServices.h"

using namespace engine;

namespace PrismFramework::Projectile {

ProjectileManager& ProjectileManager::Instance() { return Common::Singleton::InRun<ProjectileManager>(); }

Projectile* ProjectileManager::Creat(Projectile* templateProjectile, Vector3 position, Quaternion rotation) {
    if (!templateProjectile) {
        Log::Error("ProjectileManager: no projectile template; nothing made");
        return nullptr;
    }
    EntityManager<Projectile>* manager = GetManager(templateProjectile);
    if (!manager) return nullptr;
    // The pool takes Euler angles, hence the conversion.
    return manager->Creat(nullptr, position, rotation.EulerAngles(), templateProjectile->transform().LocalScale(), -1);
}

}  // namespace PrismFramework::Projectile
