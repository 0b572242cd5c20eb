#pragma once
// A pooled water effect of the trip scene. Unless it loops it goes back to its pool once it
// has lived `during` seconds of game time; its `index` is its Factory::EffectType.
#include "engine/assets/WithFields.h"
#include "framework/pool/AEntity.h"

class Entity_Effect : public engine::WithFields<Entity_Effect, AEntity<Entity_Effect>> {
public:
    Entity_Effect() { SetTypeName("Entity_Effect"); }

    void Init() override {}
    Entity_Effect* GetObject() override { return this; }

    float Lived() const { return time; }

    bool loop = false;   // lives until recycled
    float during = 1;    // seconds of life

    static void Declare(engine::FieldsOf<Entity_Effect>& f);

protected:
    void OnEnable() override { time = 0; }
    void Update() override;

private:
    float time = 0;  // seconds lived
};
