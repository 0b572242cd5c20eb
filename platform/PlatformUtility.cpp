/*
 * Answers each build question by reading the current engine's device profile afresh, and leaves
 * the development flag to RunFlags.
 */
#include "platform/PlatformUtility.h"

#include "engine/Engine.h"
#include "engine/device/Device.h"
#include "framework/RunFlags.h"

namespace {
engine::BuildProfile Profile() {
    engine::Engine* e = engine::Engine::Current();
    // With no engine running the profile counts as Android, so only IsAndroid is true of the five.
    return e ? e->GetDevice().Profile() : engine::BuildProfile::Android;
}
}  // namespace

bool PlatformUtility::IsEditor() { return Profile() == engine::BuildProfile::Editor; }
bool PlatformUtility::IsIOS() { return Profile() == engine::BuildProfile::IOS; }
bool PlatformUtility::IsAndroid() { return Profile() == engine::BuildProfile::Android; }
bool PlatformUtility::IsWebGL() { return Profile() == engine::BuildProfile::WebGL; }
// A separate profile from WebGL: IsWebGL is false in a mini-game build.
bool PlatformUtility::isWX() { return Profile() == engine::BuildProfile::MiniGame; }

bool PlatformUtility::IsDevelopmentBuild() { return RunFlags::IsDevelopmentBuild(); }

void PlatformUtility::SetDevelopmentBuild(bool on) { RunFlags::SetDevelopmentBuild(on); }
