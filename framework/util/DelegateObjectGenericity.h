#pragma once
// DelegateObjectVoid that also hands a stored value to a second callback. Both callbacks run
// only while their owners live and their connections are kept.
#include <functional>

#include "engine/core/Connection.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

template <class T>
class DelegateObjectGenericity : public engine::Behaviour {
public:
    [[nodiscard]] engine::Connection SetUp(const engine::Owner& owner, std::function<void()> pCallBack, float delay) {
        time = delay;
        return action_noValue.Connect(owner, std::move(pCallBack));
    }
    [[nodiscard]] engine::Connection SetUp(const engine::Owner& owner, T v, std::function<void(T)> pCallBack,
                                           float delay) {
        value = std::move(v);
        time = delay;
        return action_Value.Connect(owner, std::move(pCallBack));
    }
    void OnEnd() { mFlag_End = true; }

    void Start() override { mEndTime = engine::Time::TimeSinceStart() + time; }
    void Update() override {
        if (mFlag_End) {
            action_noValue.Call();
            action_Value.Call(value);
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
    engine::OwnedCallback<void()> action_noValue;
    engine::OwnedCallback<void(T)> action_Value;
};
