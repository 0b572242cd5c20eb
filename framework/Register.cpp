#include "framework/Register.h"

#include "engine/Engine.h"
#include "engine/assets/ComponentRegistry.h"
#include "framework/FPS_Display_Per.h"
#include "framework/FPSdisplay.h"
#include "framework/GlobalManager.h"
#include "framework/UISplash.h"
#include "framework/iOS_Popup.h"
#include "framework/pool/ObjectPoolCompoent.h"
#include "framework/pool/PoolTest.h"
#include "framework/realname/AntiAddiction.h"
#include "framework/test/EnumTest.h"
#include "framework/test/WebglDownload.h"

void RegisterFramework(engine::Engine& engine) {
    engine::ComponentRegistry& r = engine.GetComponentRegistry();
    r.Register<Common::Pool::ObjectPoolCompoent>("ObjectPoolCompoent");
    r.Register<Common::Pool::PoolTest>("PoolTest");
    r.Register<UISplash>("UISplash");
    r.Register<FPSdisplay>("FPSdisplay");
    r.Register<FPS_Display_Per>("FPS_Display_Per");
    r.Register<AntiAddiction>("AntiAddiction");
    r.Register<GlobalManager>("GlobalManager");
    r.Register<iOS_Popup>("iOS_Popup");
    r.Register<EnumTest>("EnumTest");
    r.Register<WebglDownload>("WebglDownload");
}
