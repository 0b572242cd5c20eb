/*
 * Answers whether this is a development build and whether developer actions may be offered, from
 * the run's override, the build option and the device profile.
 */
#include "framework/RunFlags.h"

#include "engine/Engine.h"
#include "engine/device/Device.h"
#include "framework/singleton/RunServices.h"

#ifndef FISHING_DEVELOPMENT_BUILD
#define FISHING_DEVELOPMENT_BUILD 0
#endif

RunFlags& RunFlags::Instance() { return Common::Singleton::InRun<RunFlags>(); }

bool RunFlags::IsDevelopmentBuild() {
    // Looks up without creating, and tests the optional itself, so an override of false still
    // beats a build option of 1.
    const RunFlags* run = Common::Singleton::FindInRun<RunFlags>();
    return run && run->developmentBuild_ ? *run->developmentBuild_ : FISHING_DEVELOPMENT_BUILD != 0;
}

void RunFlags::SetDevelopmentBuild(bool on) { Instance().developmentBuild_ = on; }

bool RunFlags::CanDebug() {
    engine::Engine* e = engine::Engine::Current();
    bool editor = e && e->GetDevice().Profile() == engine::BuildProfile::Editor;
    return editor || IsDevelopmentBuild();
}
