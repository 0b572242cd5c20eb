#pragma once
// The haptic feedback of a trip: one named pattern per moment (the wait after the cast, the
// fish's struggle, high tension, a drag, the catch, the escape). Timed patterns are routines of
// this component and wait scaled game time, so a paused game (time scale 0) holds them between
// pulses; several may run at once. The gated patterns do nothing while the player has switched
// vibration off.
#include <functional>
#include <vector>

#include "engine/assets/WithFields.h"
#include "engine/core/Component.h"
#include "framework/singleton/MonoSingleton.h"

namespace engine {
class Engine;
}

class Vibration : public engine::WithFields<Vibration, Common::Singleton::MonoSingleton<Vibration>> {
public:
    // Gated by the player's setting.
    void Struggle();      // graded pulse 3
    void Bite();          // graded pulse 3
    void Success();       // graded pulse 3
    void Cancel();        // graded pulse 1
    void Striking();      // graded pulse 1
    void JerkScuShake();  // one device vibration
    void Fail();          // a device vibration, 0.8 s, another

    // Whatever the setting.
    // Pulse 2, 0.5 s, then eight pulses 1 with waits of 0.05 s and 0.1 s in turn.
    void IdleShake();
    // Pulse 3, `rate` seconds, pulse 3. `isSt` is not used.
    void TensionFailShake(float rate, bool isSt);
    // Stops the tension pulses still running, so their second pulse is not given.
    void CancelShake();

    // Outputs. A graded pulse of level 1 to 3 goes to the platform's graded haptics; Android
    // has none, so there the device records it as not played. A buzz has the platform's
    // default length.
    static void Shake(int level);
    static void Buzz();

    // The player's switch lives in the save data, above this folder: it registers how the
    // switch is read for the run (RegisterData). Without it vibration is on.
    static void SetOffSetting(engine::Engine& engine, std::function<bool()> isOff);
    static bool IsOff();

private:
    std::vector<engine::RoutineHandle> tension_;  // tension pulses started and maybe running
};
