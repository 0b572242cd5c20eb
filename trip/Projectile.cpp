#include "trip/Projectile.h"

#include <cmath>

#include "engine/assets/Fields.h"
#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/scene/Rigidbody.h"
#include "trip/Movement.h"
#include "trip/RigidBodyMovement.h"

using namespace engine;

namespace PrismFramework::Projectile {

void Projectile::Init() {
    gameObject().SetActive(true);
    if (!movement) {
        if (Rigidbody* body = gameObject().GetComponent<Rigidbody>())
            movement = std::make_unique<RigidBodyMovement>(*body);
        else
            movement = std::make_unique<::Movement>();
    }
    movement->SetAccelerate(Vector3::zero());
    movement->SetVelocity(Vector3::zero());
    movement->SetAngleVelocity(Vector3::zero());
    movement->SetAngleAccelerate(Vector3::zero());
    // The flight starts where the object was placed, not where the last one ended.
    movement->SetPosition(transform().Position());
    movement->SetRotation(transform().Rotation());
    ApplyCollider();
}

void Projectile::OnDestroyed() {
    SetIsLanuched(false);
    ignore.clear();
    AEntity<Projectile>::OnDestroyed();
}

void Projectile::SetAction(std::shared_ptr<IProjectileAction> action) {
    actionList.clear();
    AddAction(std::move(action));
}

void Projectile::AddAction(std::shared_ptr<IProjectileAction> action) {
    if (!action) {
        Log::Warning(Str("Projectile '", gameObject().Name(), "': an empty action is left out"));
        return;
    }
    actionList.push_back(std::move(action));
}

void Projectile::AddActions(const std::vector<std::shared_ptr<IProjectileAction>>& actions) {
    for (const auto& action : actions) AddAction(action);
}

void Projectile::OnHitEnter(IProjectileTarget& target, Vector3 position) {
    // A target's change may set new actions on this projectile: walk the ones of this hit.
    const std::vector<std::shared_ptr<IProjectileAction>> actions = actionList;
    for (const auto& action : actions) {
        action->SetPosition(position);
        action->DoAction(target);
    }
}

void Projectile::SetIsLanuched(bool on) {
    if (on == isLanuched) return;
    isLanuched = on;
    ApplyCollider();
    if (!on) return;
    if (!std::isfinite(lifeTime)) {
        Log::Warning(Str("Projectile '", gameObject().Name(), "': life time ", lifeTime, " is not finite; ",
                         kDefaultLifeTime, " s used"));
        lifeTime = kDefaultLifeTime;
    }
    time = lifeTime;
}

Collider* Projectile::Collider() {
    if (!collider) collider = gameObject().GetComponentInChildren<engine::Collider>(true);
    return collider.Get();
}

void Projectile::ApplyCollider() {
    if (engine::Collider* c = Collider()) c->SetIsTrigger(!isLanuched);
}

void Projectile::Update() {
    if (!isLanuched) return;
    if (time > 0) {
        const float dt = Time::DeltaTime();
        time -= dt;
        if (IMovement* m = movement.get()) {
            m->Update(dt);
            // A body's own position reads back unchanged here; a code movement is followed.
            transform().SetPosition(m->Position());
            transform().SetRotation(m->Rotation());
        }
    }
    if (time <= 0) Expire();
}

void Projectile::Expire() {
    DestroyObject();
    // Not made by a manager (it said so): it stops where it is rather than fly on forever.
    if (isLanuched) SetIsLanuched(false);
}

void Projectile::Declare(FieldsOf<Projectile>& f) { f.Field("lifeTime", &Projectile::lifeTime); }

}  // namespace PrismFramework::Projectile
