#pragma once
// The plain action: delivers its changes, in order, each placed at the action's position.
#include <memory>
#include <vector>

#include "trip/IProjectileAction.h"

namespace PrismFramework::Projectile {

class ProjectileAction : public IProjectileAction {
public:
    explicit ProjectileAction(std::vector<std::shared_ptr<IChangeToTarget>> changes);

    void SetPosition(engine::Vector3 p) override { position = p; }
    engine::Vector3 Position() const { return position; }
    void DoAction(IProjectileTarget& target) override;
    std::vector<std::shared_ptr<IChangeToTarget>> GetActions() const override { return changes; }

private:
    std::vector<std::shared_ptr<IChangeToTarget>> changes;  // never null entries
    engine::Vector3 position;
};

}  // namespace PrismFramework::Projectile
