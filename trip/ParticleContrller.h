#pragma once
// Switches one child of an effect on or off (set in the template).
#include "engine/assets/WithFields.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

class ParticleContrller : public engine::WithFields<ParticleContrller, engine::Behaviour> {
public:
    ParticleContrller() { SetTypeName("ParticleContrller"); }

    void SetState(bool state);

    engine::Ref<engine::GameObject> target;

    static void Declare(engine::FieldsOf<ParticleContrller>& f);
};
