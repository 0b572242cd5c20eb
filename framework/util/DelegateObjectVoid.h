#pragma once
// Runs a callback once after a delay of game time (scaled), then destroys its own object.
// Call SetUp before the component starts. The callback runs on the frame after the one in
// which the delay was seen to end.
#include <functional>

#include "engine/core/Component.h"

class DelegateObjectVoid : public engine::Behaviour {
public:
    void SetUp(std::function<void()> pCallBack, float time);
    // Ends the delay now; the callback still waits for the next frame.
    void OnEnd() { mFlag_End = true; }

    void Start() override;
    void Update() override;

protected:
    double mEndTime = 0;  // game time at which the delay ends (double: exact in long runs)
    float time = 1;      // the delay in seconds
    bool mFlag_End = false;
    std::function<void()> action_noValue;
};
