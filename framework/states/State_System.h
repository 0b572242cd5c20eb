#pragma once
// The state of the system machine: real-name registration and the minors' limit, which
// come with their own work; it registers nothing yet.
#include "framework/fsm/ASystemState.h"
#include "framework/fsm/FSM_System.h"

class State_System : public ASystemState<State_System> {
public:
    using ASystemState::EnterState;
    void EnterState(IState<FSM_System>* lastState) override { (void)lastState; }
    void ExitState() override {}
    void UpdateState(float deltaTime) override { (void)deltaTime; }
};
