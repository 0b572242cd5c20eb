/*
 * Hands a list of changes to a hit target. The constructor drops null entries, so DoAction can use
 * each one unchecked.
 */
#include "trip/ProjectileAction.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "trip/IProjectileTarget.h"

namespace PrismFramework::Projectile {

ProjectileAction::ProjectileAction(std::vector<std::shared_ptr<IChangeToTarget>> list) : changes(std::move(list)) {
    const auto empty = std::remove(changes.begin(), changes.end(), nullptr);
    if (empty != changes.end()) {
        engine::Log::Warning(
            engine::Str("ProjectileAction: ", changes.end() - empty, " empty change(s) left out"));
        changes.erase(empty, changes.end());
    }
}

void ProjectileAction::DoAction(IProjectileTarget& target) {
    for (const std::shared_ptr<IChangeToTarget>& change : changes) {
        // Placed before delivery, as DoChange may read the position; the changes are shared, so
        // the next DoAction moves them again.
        change->SetPosition(position);
        target.DoChange(change);
    }
}

}  // namespace PrismFramework::Projectile
