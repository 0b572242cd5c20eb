/*
 * Enters the platform components in the engine's component registry, six through Add and the two
 * AdQuay types under a name given here.
 */
#include "platform/Register.h"

#include "engine/Engine.h"
#include "engine/assets/ComponentRegistry.h"
#include "platform/AdQuayAggregate.h"
#include "platform/AdQuayExample.h"
#include "platform/AndroidSDKTool.h"
#include "platform/ApiHelper.h"
#include "platform/IOS_SDK.h"
#include "platform/KVTools.h"
#include "platform/MiniGameADSDK.h"
#include "platform/Vibration.h"

void RegisterPlatform(engine::Engine& engine) {
    engine::ComponentRegistry& r = engine.GetComponentRegistry();
    r.Add<AndroidSDKTool>();
    r.Add<IOS_SDK>();
    r.Add<KVTools>();
    r.Add<ApiHelper>();
    r.Add<MiniGameADSDK>();
    r.Add<Vibration>();
    // Named with their namespace: "Aggregate" and "Example" alone say too little in a template.
    r.Register<AdQuay::Aggregate>("AdQuay.Aggregate");
    // The string is the name a template uses, so changing it means changing the templates that
    // mention it.
    r.Register<AdQuay::Example>("AdQuay.Example");
}
