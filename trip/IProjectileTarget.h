#pragma once
// Something a projectile can hit: a scene component, so projectiles refer to it by handle and
// a target destroyed meanwhile simply drops out of their lists. No target type exists yet.
#include <memory>

#include "engine/core/Component.h"
#include "engine/math/Vector.h"
#include "trip/IChangeToTarget.h"

namespace PrismFramework::Projectile {

class IProjectileTarget : public engine::Behaviour {
public:
    // One change delivered by a hit; the target may keep it.
    virtual void DoChange(const std::shared_ptr<IChangeToTarget>& change) = 0;
    virtual engine::Vector3 GetPosition() const = 0;
};

}  // namespace PrismFramework::Projectile
