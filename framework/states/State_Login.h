#pragma once
// The login state of the main machine: it opens the login screen and answers its named
// actions. For now each answer only records that the state received it; the agreement popups,
// the refusal popup and the road to the lobby come with the rest of the login work.
#include "engine/core/Object.h"
#include "framework/fsm/AMainState.h"

class View_Login;

class State_Login : public AMainState<State_Login> {
public:
    using AMainState::EnterState;
    void EnterState(IState<FSM_Main>* lastState) override;
    void ExitState() override;
    void UpdateState(float deltaTime) override;

    engine::Ref<View_Login> view_Login;  // set when the screen is about to open
    int ticks = 0;                       // fixed steps seen while current

private:
    // The pre-open callback of the login screen.
    static void OnLoadView(View_Login* view);
};
