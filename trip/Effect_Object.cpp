/*
 * Counts remain down in game time and destroys the game object at zero; a timeflow of zero or less
 * never starts the countdown.
 */
#include "trip/Effect_Object.h"

#include "engine/assets/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

using namespace engine;

void Effect_Object::Update() {
    if (remain <= 0) return;
    remain -= Time::DeltaTime();
    if (remain <= 0) engine::Destroy(&gameObject());
}

void Effect_Object::Declare(FieldsOf<Effect_Object>& f) { f.Field("timeflow", &Effect_Object::timeflow); }
