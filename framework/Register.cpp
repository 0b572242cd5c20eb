#include "framework/Register.h"

#include "engine/Engine.h"
#include "engine/assets/ComponentRegistry.h"
#include "flow/CheckExit.h"
#include "framework/FPS_Display_Per.h"
#include "framework/FPSdisplay.h"
#include "flow/GlobalData.h"
#include "framework/GlobalManager.h"
#include "flow/Main.h"
#include "framework/UISplash.h"
#include "framework/iOS_Popup.h"
#include "framework/pool/ObjectPoolCompoent.h"
#include "framework/pool/PoolTest.h"
#include "framework/realname/AntiAddiction.h"
#include "framework/test/EnumTest.h"
#include "flow/test/StartTest.h"
#include "framework/test/WebglDownload.h"
#include "flow/安全区适配.h"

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
    r.Register<AntiAddiction>("AntiAddiction");
    r.Register<GlobalManager>("GlobalManager");
    r.Register<iOS_Popup>("iOS_Popup");
    r.Register<StartTest>("StartTest");
    r.Register<EnumTest>("EnumTest");
    r.Register<WebglDownload>("WebglDownload");
}
