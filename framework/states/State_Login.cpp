#include "framework/states/State_Login.h"

void State_Login::EnterState(IState<FSM_Main>* lastState) { (void)lastState; }

void State_Login::UpdateState(float deltaTime) {
    (void)deltaTime;
    ++ticks;
}
