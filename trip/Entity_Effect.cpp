/*
 * Adds up game time and gives the effect back once it has lived longer than during; a looping
 * effect is skipped.
 */
#include "trip/Entity_Effect.h"

#include "engine/assets/Fields.h"
#include "engine/core/Time.h"

using namespace engine;

void Entity_Effect::Update() {
    if (loop || time >= during) return;
    time += Time::DeltaTime();
    if (time > during) DestroyObject();
}

void Entity_Effect::Declare(FieldsOf<Entity_Effect>& f) {
    f.Field("loop", &Entity_Effect::loop);
    f.Field("during", &Entity_Effect::during);
}
