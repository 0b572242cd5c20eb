#pragma once
// A timer: runs a callback once after a delay of game time (scaled), then destroys its own
// object. Call SetUp before the component starts. The callback runs on the frame after the one
// in which the delay was seen to end, and only while its owner lives and the returned
// connection is kept: a timer whose owner died, or whose connection went, ends without calling.
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Connection.h"

class DelegateObjectVoid : public engine::Behaviour {
public:
    [[nodiscard]] engine::Connection SetUp(const engine::Owner& owner, std::function<void()> pCallBack, float time);
    // Ends the delay now; the callback still waits for the next frame.
    void OnEnd() { mFlag_End = true; }

    void Start() override;
    void Update() override;

protected:
    double mEndTime = 0;  // game time at which the delay ends (double: exact in long runs)
    float time = 1;      // the delay in seconds
    bool mFlag_End = false;
    engine::OwnedCallback<void()> action_noValue;
};
