#pragma once
// The run's projectile pools, one per template: a projectile handed out here is placed, turned
// and at rest; it comes back when its life ends or through Recycle.
#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"
#include "framework/pool/ReuseableObjectManagers.h"
#include "trip/Projectile.h"

namespace PrismFramework::Projectile {

class ProjectileManager : public ReuseableObjectManagers<Projectile> {
public:
    // Made on first use, gone with the run.
    static ProjectileManager& Instance();

    using ReuseableObjectManagers<Projectile>::Creat;
    // A root object at `position`, turned by `rotation`, at the template's scale; nullptr (with
    // an error) without a template or when no copy can be made.
    Projectile* Creat(Projectile* templateProjectile, engine::Vector3 position, engine::Quaternion rotation);
};

}  // namespace PrismFramework::Projectile
