#include "results/Register.h"

#include "engine/Engine.h"
#include "engine/assets/ComponentRegistry.h"
#include "results/View_Congratulate.h"

void RegisterResults(engine::Engine& engine) {
    engine::ComponentRegistry& r = engine.GetComponentRegistry();
    r.Add<View_Congratulate>();
}
