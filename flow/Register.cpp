/*
 * Adds the flow folder's component types to the engine's registry, so that scenes and templates
 * naming them can be built.
 */
#include "flow/Register.h"

#include "engine/Engine.h"
#include "engine/assets/ComponentRegistry.h"
#include "flow/CheckExit.h"
#include "flow/GlobalData.h"
#include "flow/Main.h"
#include "flow/test/StartTest.h"
#include "flow/安全区适配.h"

void RegisterFlow(engine::Engine& engine) {
    engine::ComponentRegistry& r = engine.GetComponentRegistry();
    r.Add<Main>();
    r.Add<CheckExit>();
    r.Add<GlobalData>();
    r.Add<安全区适配>();
    r.Add<StartTest>();
}
