/*
 * Turns the named moments of a trip into pulses on the current engine's device. Gated patterns ask
 * IsOff first, while Shake and Buzz send their output without asking. Of the timed patterns only
 * the tension pulses keep their routine handles, so CancelShake stops those and leaves the others
 * running.
 */
#include "platform/Vibration.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/device/Device.h"
#include "engine/tasks/Task.h"
#include "framework/singleton/RunServices.h"

namespace {
struct OffSetting {
    std::function<bool()> isOff;
};
}  // namespace

void Vibration::SetOffSetting(engine::Engine& engine, std::function<bool()> isOff) {
    engine.Services().GetOrCreate<OffSetting>().isOff = std::move(isOff);
}

bool Vibration::IsOff() {
    OffSetting* setting = Common::Singleton::FindInRun<OffSetting>();
    // Both a run with nothing registered and an empty function count as "not off".
    return setting && setting->isOff && setting->isOff();
}

void Vibration::Shake(int level) {
    if (engine::Engine* e = engine::Engine::Current()) e->GetDevice().VibratePulse(level);
}

void Vibration::Buzz() {
    if (engine::Engine* e = engine::Engine::Current()) e->GetDevice().Vibrate();
}

void Vibration::Struggle() {
    if (!IsOff()) Shake(3);
}
void Vibration::Bite() {
    if (!IsOff()) Shake(3);
}
void Vibration::Success() {
    if (!IsOff()) Shake(3);
}
void Vibration::Cancel() {
    if (!IsOff()) Shake(1);
}
void Vibration::Striking() {
    if (!IsOff()) Shake(1);
}
void Vibration::JerkScuShake() {
    if (!IsOff()) Buzz();
}

void Vibration::Fail() {
    // Asked once, at the start: switching vibration off during the 0.8 s does not hold back the
    // second buzz.
    if (IsOff()) return;
    StartRoutine([]() -> engine::Task<> {
        Buzz();
        co_await engine::DelaySeconds(0.8);
        Buzz();
    });
}

void Vibration::IdleShake() {
    StartRoutine([]() -> engine::Task<> {
        Shake(2);
        co_await engine::DelaySeconds(0.5);
        for (int n = 0; n < 8; ++n) {
            Shake(1);
            // Even n waits 0.05 s and odd n 0.1 s, so the eight waits add up to 0.6 s and the
            // whole pattern to 1.1 s.
            co_await engine::DelaySeconds(n % 2 == 0 ? 0.05 : 0.1);
        }
    });
}

void Vibration::TensionFailShake(float rate, bool isSt) {
    (void)isSt;
    // Finished routines are dropped here, so the list does not grow with every call.
    std::erase_if(tension_, [](const engine::RoutineHandle& h) { return !h.IsRunning(); });
    tension_.push_back(StartRoutine([rate]() -> engine::Task<> {
        Shake(3);
        co_await engine::DelaySeconds(rate);
        Shake(3);
    }));
}

void Vibration::CancelShake() {
    for (const engine::RoutineHandle& h : tension_) StopRoutine(h);
    tension_.clear();
}
