#include "framework/Register.h"

#include "engine/Engine.h"
#include "engine/assets/ComponentRegistry.h"
#include "framework/CheckExit.h"
#include "framework/FPS_Display_Per.h"
#include "framework/FPSdisplay.h"
#include "framework/GlobalData.h"
#include "framework/Main.h"
#include "framework/UISplash.h"
#include "framework/pool/ObjectPoolCompoent.h"
#include "framework/pool/PoolTest.h"
#include "framework/安全区适配.h"

void RegisterFramework(engine::Engine& engine) {
    engine::ComponentRegistry& r = engine.GetComponentRegistry();
    r.Register<Main>("Main");
    r.Register<CheckExit>("CheckExit");
    r.Register<GlobalData>("GlobalData");
    r.Register<Common::Pool::ObjectPoolCompoent>("ObjectPoolCompoent");
    r.Register<Common::Pool::PoolTest>("PoolTest");
    r.Register<安全区适配>("安全区适配");
    r.Register<UISplash>("UISplash");
    r.Register<FPSdisplay>("FPSdisplay");
    r.Register<FPS_Display_Per>("FPS_Display_Per");
}
