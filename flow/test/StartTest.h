#pragma once
// Developer test component: logs the device when created; key Q logs three distinct indexes of
// 0 to 9, key W does nothing.
#include <array>

#include "engine/core/Component.h"

class StartTest : public engine::Behaviour {
public:
    // Three distinct whole numbers of 0 to 9.
    static std::array<int, 3> PickThree();

protected:
    void Awake() override;
    void Update() override;
};
