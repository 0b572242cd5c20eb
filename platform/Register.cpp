#include "platform/Register.h"

#include "engine/Engine.h"
#include "engine/assets/ComponentRegistry.h"
#include "platform/AndroidSDKTool.h"

void RegisterPlatform(engine::Engine& engine) {
    engine.GetComponentRegistry().Add<AndroidSDKTool>();
}
