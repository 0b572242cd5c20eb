#include "framework/util/DelegateObjectVoid.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

void DelegateObjectVoid::SetUp(std::function<void()> pCallBack, float delay) {
    action_noValue = std::move(pCallBack);
    time = delay;
}

void DelegateObjectVoid::Start() { mEndTime = engine::Time::TimeSinceStart() + time; }

void DelegateObjectVoid::Update() {
    if (mFlag_End) {
        if (action_noValue) action_noValue();
        engine::Destroy(&gameObject());
        return;
    }
    if (mEndTime < engine::Time::TimeSinceStart()) mFlag_End = true;
}
