/*
 * Enters the framework's component classes in the component registry of the engine it is given. No
 * component is created here; RegisterFramework hands over types only.
 */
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
    // Taken by reference, so the entries land in this engine's own registry and not in a copy.
    engine::ComponentRegistry& r = engine.GetComponentRegistry();
    r.Add<Common::Pool::ObjectPoolCompoent>();
    r.Add<Common::Pool::PoolTest>();
    r.Add<UISplash>();
    r.Add<FPSdisplay>();
    r.Add<FPS_Display_Per>();
    r.Add<AntiAddiction>();
    r.Add<GlobalManager>();
    r.Add<iOS_Popup>();
    r.Add<EnumTest>();
    r.Add<WebglDownload>();
}
