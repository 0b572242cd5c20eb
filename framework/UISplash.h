#pragma once
// The full-screen flash of a photographed fish: the image on this object fades its opacity to a
// target, one step per frame in game time. The latest call wins.
#include "engine/assets/WithFields.h"
#include "engine/core/Component.h"
#include "framework/singleton/MonoSingleton.h"

class UISplash : public engine::WithFields<UISplash, Common::Singleton::MonoSingleton<UISplash>> {
public:
    UISplash() { SetTypeName("UISplash"); }

    // Fades from the current opacity to `alpha` at 1 / `during` opacity units per second; the
    // first step runs within the call. A duration of 0 or less reaches the target at once.
    void ShowSplash(float during, float alpha);
    bool IsFading() const { return enumerator_Splash.IsRunning(); }

private:
    engine::Task<> Fade(float during, float alpha);

    engine::RoutineHandle enumerator_Splash;  // the fade that runs, if any
};
