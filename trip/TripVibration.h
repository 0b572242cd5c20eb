#pragma once
// The trip controller's vibration (IVibration) forwarded to the run's Vibration component,
// looked up at each call: without one the call does nothing.
#include "trip/TripParts.h"

class TripVibration : public IVibration {
public:
    void CancelShake() override;
    void TensionFailShake(float seconds, bool once) override;
    void JerkScuShake() override;
    void IdleShake() override;
    void Success() override;
    void Fail() override;
};
