#include "framework/Register.h"

#include "engine/Engine.h"
#include "engine/assets/ComponentRegistry.h"
#include "framework/CheckExit.h"
#include "framework/GlobalData.h"
#include "framework/Main.h"
#include "framework/pool/ObjectPoolCompoent.h"
#include "framework/pool/PoolTest.h"

void RegisterFramework(engine::Engine& engine) {
    engine::ComponentRegistry& r = engine.GetComponentRegistry();
    r.Register<Main>("Main");
    r.Register<CheckExit>("CheckExit");
    r.Register<GlobalData>("GlobalData");
    r.Register<Common::Pool::ObjectPoolCompoent>("ObjectPoolCompoent");
    r.Register<Common::Pool::PoolTest>("PoolTest");
}
