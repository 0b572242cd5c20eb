#pragma once
// DelegateObjectVoid that also hands a stored value to a second callback.
#include <functional>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

template <class T>
class DelegateObjectGenericity : public engine::Behaviour {
public:
    void SetUp(std::function<void()> pCallBack, float delay) {
        action_noValue = std::move(pCallBack);
        time = delay;
    }
    void SetUp(T v, std::function<void(T)> pCallBack, float delay) {
        value = std::move(v);
        action_Value = std::move(pCallBack);
        time = delay;
    }
    void OnEnd() { mFlag_End = true; }

    void Start() override { mEndTime = engine::Time::TimeSinceStart() + time; }
    void Update() override {
        if (mFlag_End) {
            if (action_noValue) action_noValue();
            if (action_Value) action_Value(value);
            engine::Destroy(&gameObject());
            return;
        }
        if (mEndTime < engine::Time::TimeSinceStart()) mFlag_End = true;
    }

protected:
    double mEndTime = 0;  // game time at which the delay ends (double: exact in long runs)
    float time = 1;      // the delay in seconds
    bool mFlag_End = false;
    T value{};
    std::function<void()> action_noValue;
    std::function<void(T)> action_Value;
};
