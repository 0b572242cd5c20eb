#pragma once
// A pooled projectile. Handed out at rest, it waits (its collider a trigger) until launched;
// launched, its collider turns solid and it flies by its movement for `lifeTime` seconds of
// game time, then goes back to its pool. A hit hands its actions to the target.
//
// Its movement is set by code; a copy handed out without one gets a RigidBodyMovement over the
// Rigidbody on its object, or else a Movement integrated in code that the object follows.
#include <memory>
#include <vector>

#include "engine/assets/WithFields.h"
#include "engine/core/Object.h"
#include "engine/scene/Collider.h"
#include "framework/pool/AEntity.h"
#include "trip/IProjectile.h"
#include "trip/IProjectileTarget.h"

namespace PrismFramework::Projectile {

class Projectile : public engine::WithFields<Projectile, AEntity<Projectile>>, public IProjectile {
public:
    static constexpr float kDefaultLifeTime = 3;

    Projectile() { SetTypeName("Projectile"); }

    // Pool: Init runs when handed out (placed already), OnDestroyed when given back.
    void Init() override;
    void OnCreated() override {}
    void OnDestroyed() override;
    Projectile* GetObject() override { return this; }

    // Actions, delivered in list order
    void SetAction(std::shared_ptr<IProjectileAction> action);
    void AddAction(std::shared_ptr<IProjectileAction> action);
    void AddActions(const std::vector<std::shared_ptr<IProjectileAction>>& actions);
    std::vector<std::shared_ptr<IProjectileAction>> GetAction() const override { return actionList; }
    void OnHitEnter(IProjectileTarget& target, engine::Vector3 position) override;

    // Flight
    void Lanuch() override { SetIsLanuched(true); }
    bool IsLanuched() const { return isLanuched; }
    // A change turns the collider solid (launched) or a trigger; launching restarts the life.
    void SetIsLanuched(bool on);
    IMovement* Movement() const override { return movement.get(); }
    void SetMovement(std::unique_ptr<IMovement> m) override { movement = std::move(m); }
    // On this object or below it; nullptr when there is none.
    engine::Collider* Collider();

    std::vector<engine::Ref<IProjectileTarget>> ignore;  // targets this projectile passes by
    float lifeTime = kDefaultLifeTime;                    // seconds of flight
    float time = 0;                                       // seconds of flight left

    static void Declare(engine::FieldsOf<Projectile>& f);

protected:
    void Update() override;

private:
    void ApplyCollider();
    void Expire();

    engine::Ref<engine::Collider> collider;
    std::vector<std::shared_ptr<IProjectileAction>> actionList;  // never null entries
    std::unique_ptr<IMovement> movement;
    bool isLanuched = false;
};

}  // namespace PrismFramework::Projectile
