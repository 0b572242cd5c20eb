#pragma once
// What a projectile does to a target it hits: a list of changes, delivered at the hit point.
#include <memory>
#include <vector>

#include "engine/math/Vector.h"
#include "trip/IChangeToTarget.h"

namespace PrismFramework::Projectile {

class IProjectileTarget;

class IProjectileAction {
public:
    virtual ~IProjectileAction() = default;

    virtual void SetPosition(engine::Vector3 position) = 0;
    virtual void DoAction(IProjectileTarget& target) = 0;
    virtual std::vector<std::shared_ptr<IChangeToTarget>> GetActions() const = 0;
};

}  // namespace PrismFramework::Projectile
