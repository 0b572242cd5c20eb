#pragma once
// The login state of the main machine. The login screen and the road to the lobby come with
// the login work; for now the state only marks that the start-up has reached it.
#include "framework/fsm/AMainState.h"

class State_Login : public AMainState<State_Login> {
public:
    using AMainState::EnterState;
    void EnterState(IState<FSM_Main>* lastState) override;
    void ExitState() override {}
    void UpdateState(float deltaTime) override;

    int ticks = 0;  // fixed steps seen while current
};
