/*
 * Turns named clip events into splash effects for one foot. ReceiveMessage picks the foot, and
 * both feet share Splash, which plays the effects and then blocks that foot until a delayed
 * routine clears its flag.
 */
#include "trip/Foot_Splash.h"

#include "engine/assets/Fields.h"
#include "engine/scene/AudioSource.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/tasks/Task.h"

using namespace engine;

void Foot_Splash::LeftFootSplash() {
    Splash(leftIsSplashing, LeftFootSplashParticles.Get(), LeftFootRippleParticles.Get(), LeftFootDropletParticles.Get(),
           SplashAudio_A.Get());
}

void Foot_Splash::RightFootSplash() {
    Splash(rightIsSplashing, RightFootSplashParticles.Get(), RightFootRippleParticles.Get(),
           RightFootDropletParticles.Get(), SplashAudio_B.Get());
}

// The guard is passed by reference so one body serves both feet; each has its own flag, so a left
// step never blocks a right one.
void Foot_Splash::Splash(int& guard, ParticleSystem* a, ParticleSystem* b, ParticleSystem* c, AudioSource* sound) {
    // A step during the wait is dropped, not queued, and does not lengthen it: after a splash at 0
    // ms, one at 300 ms is ignored and one at 450 ms plays.
    if (guard) return;
    for (ParticleSystem* p : {a, b, c})
        if (p) p->Play();
    if (sound) sound->Play();
    guard = 1;
    int* flag = &guard;  // a member of this component; the routine dies with it
    StartRoutine([flag]() -> Task<> {
        co_await Delay(kGuardMs);
        *flag = 0;
    });
}

bool Foot_Splash::ReceiveMessage(std::string_view method, const std::string& argument) {
    (void)argument;
    if (method == "LeftFootSplash") {
        LeftFootSplash();
        return true;
    }
    if (method == "RightFootSplash") {
        RightFootSplash();
        return true;
    }
    // False tells the caller that the name was not handled here.
    return false;
}

void Foot_Splash::Declare(FieldsOf<Foot_Splash>& f) {
    f.Field("LeftFootSplashParticles", &Foot_Splash::LeftFootSplashParticles);
    f.Field("LeftFootRippleParticles", &Foot_Splash::LeftFootRippleParticles);
    f.Field("LeftFootDropletParticles", &Foot_Splash::LeftFootDropletParticles);
    f.Field("RightFootSplashParticles", &Foot_Splash::RightFootSplashParticles);
    f.Field("RightFootRippleParticles", &Foot_Splash::RightFootRippleParticles);
    f.Field("RightFootDropletParticles", &Foot_Splash::RightFootDropletParticles);
    f.Field("SplashAudio_A", &Foot_Splash::SplashAudio_A);
    f.Field("SplashAudio_B", &Foot_Splash::SplashAudio_B);
}
