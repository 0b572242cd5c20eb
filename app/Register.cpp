/*
 * Puts SampleScreen into the engine's component registry, for scenes loaded afterwards.
 */
#include "app/Register.h"

#include "app/SampleScreen.h"
#include "engine/Engine.h"
#include "engine/assets/ComponentRegistry.h"

void RegisterApp(engine::Engine& engine) {
    engine.GetComponentRegistry().Add<SampleScreen>();
}
