#pragma once
// A projectile: it flies by its movement once launched and hands its actions to what it hits.
#include <memory>
#include <vector>

#include "engine/math/Vector.h"
#include "trip/IMovement.h"
#include "trip/IProjectileAction.h"

namespace PrismFramework::Projectile {

class IProjectileTarget;

class IProjectile {
public:
    virtual ~IProjectile() = default;

    // nullptr until one is set (or made when the projectile is handed out).
    virtual IMovement* Movement() const = 0;
    virtual void SetMovement(std::unique_ptr<IMovement> movement) = 0;
    virtual void Lanuch() = 0;
    // Every action, in order, at `position`.
    virtual void OnHitEnter(IProjectileTarget& target, engine::Vector3 position) = 0;
    virtual std::vector<std::shared_ptr<IProjectileAction>> GetAction() const = 0;
};

}  // namespace PrismFramework::Projectile
