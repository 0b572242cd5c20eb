/*
 * Adds up frame time from each enable and hides its own object once closeTime is reached, so a
 * closeTime of 0 never hides it.
 */
#include "trip/ShowJerkScu.h"

#include "engine/assets/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

using namespace engine;

void ShowJerkScu::Update() {
    if (time >= closeTime) return;
    time += Time::DeltaTime();
    if (time >= closeTime) gameObject().SetActive(false);
}

void ShowJerkScu::Declare(FieldsOf<ShowJerkScu>& f) {
    f.Field("closeTime", &ShowJerkScu::closeTime);
    f.Field("time", &ShowJerkScu::time);
}
