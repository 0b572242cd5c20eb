/*
 * Passes six vibration requests on and holds no pointer or state of its own, so a Vibration
 * instance that appears or goes away during a trip is noticed at the next request, and a fight
 * runs on without one.
 */
#include "trip/TripVibration.h"

#include "platform/Vibration.h"

void TripVibration::CancelShake() {
    if (Vibration* vibration = Vibration::Instance()) vibration->CancelShake();
}

void TripVibration::TensionFailShake(float seconds, bool once) {
    if (Vibration* vibration = Vibration::Instance()) vibration->TensionFailShake(seconds, once);
}

void TripVibration::JerkScuShake() {
    if (Vibration* vibration = Vibration::Instance()) vibration->JerkScuShake();
}

void TripVibration::IdleShake() {
    if (Vibration* vibration = Vibration::Instance()) vibration->IdleShake();
}

void TripVibration::Success() {
    if (Vibration* vibration = Vibration::Instance()) vibration->Success();
}

void TripVibration::Fail() {
    if (Vibration* vibration = Vibration::Instance()) vibration->Fail();
}
