#include "platform/Register.h"

#include "engine/Engine.h"
#include "engine/assets/ComponentRegistry.h"
#include "platform/AndroidSDKTool.h"
#include "platform/Vibration.h"

void RegisterPlatform(engine::Engine& engine) {
    engine.GetComponentRegistry().Add<AndroidSDKTool>();
    engine.GetComponentRegistry().Add<Vibration>();
}
