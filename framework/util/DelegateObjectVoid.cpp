/*
 * SetUp stores the delay, Start turns it into an end time and Update polls for it.
 */
#include "framework/util/DelegateObjectVoid.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

engine::Connection DelegateObjectVoid::SetUp(const engine::Owner& owner, std::function<void()> pCallBack, float delay) {
    time = delay;
    return action_noValue.Connect(owner, std::move(pCallBack));
}

void DelegateObjectVoid::Start() { mEndTime = engine::Time::TimeSinceStart() + time; }

void DelegateObjectVoid::Update() {
    if (mFlag_End) {
        action_noValue.Call();
        engine::Destroy(&gameObject());
        return;
    }
    // Strict, so a frame landing exactly on mEndTime still waits for a later one.
    if (mEndTime < engine::Time::TimeSinceStart()) mFlag_End = true;
}
