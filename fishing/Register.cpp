#include "fishing/Register.h"

#include "engine/Engine.h"
#include "engine/assets/ComponentRegistry.h"
#include "fishing/View_Game.h"

void RegisterFishing(engine::Engine& engine) { engine.GetComponentRegistry().Add<View_Game>(); }
