#include "platform/PlatformUtility.h"

#include <optional>

#include "engine/Engine.h"
#include "engine/device/Device.h"
#include "framework/singleton/RunServices.h"

#ifndef FISHING_DEVELOPMENT_BUILD
#define FISHING_DEVELOPMENT_BUILD 0
#endif

namespace {
engine::BuildProfile Profile() {
    engine::Engine* e = engine::Engine::Current();
    return e ? e->GetDevice().Profile() : engine::BuildProfile::Android;
}

struct DevelopmentOverride {
    std::optional<bool> on;
};
}  // namespace

bool PlatformUtility::IsEditor() { return Profile() == engine::BuildProfile::Editor; }
bool PlatformUtility::IsIOS() { return Profile() == engine::BuildProfile::IOS; }
bool PlatformUtility::IsAndroid() { return Profile() == engine::BuildProfile::Android; }
bool PlatformUtility::IsWebGL() { return Profile() == engine::BuildProfile::WebGL; }
bool PlatformUtility::isWX() { return Profile() == engine::BuildProfile::MiniGame; }

bool PlatformUtility::IsDevelopmentBuild() {
    const DevelopmentOverride* run = Common::Singleton::FindInRun<DevelopmentOverride>();
    return run && run->on ? *run->on : FISHING_DEVELOPMENT_BUILD != 0;
}

void PlatformUtility::SetDevelopmentBuild(bool on) { Common::Singleton::InRun<DevelopmentOverride>().on = on; }
