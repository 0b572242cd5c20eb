/*
 * Shows or hides the object the template names as target; without a live target SetState does
 * nothing.
 */
#include "trip/ParticleContrller.h"

#include "engine/assets/Fields.h"
#include "engine/core/GameObject.h"

void ParticleContrller::SetState(bool state) {
    if (engine::GameObject* g = target.Get()) g->SetActive(state);
}

void ParticleContrller::Declare(engine::FieldsOf<ParticleContrller>& f) { f.Field("target", &ParticleContrller::target); }
