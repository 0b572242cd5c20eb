#pragma once
// The login state of the main machine: it shows the login screen, answers its three named
// actions and, once the login has finished, hands over to the lobby (first starting the
// real-name registration when the player still has to register).
#include <string>

#include "engine/core/Object.h"
#include "framework/fsm/AMainState.h"

class View_Login;

class State_Login : public AMainState<State_Login> {
public:
    using AMainState::EnterState;
    void EnterState(IState<FSM_Main>* lastState) override;
    void ExitState() override;
    void UpdateState(float deltaTime) override {
        (void)deltaTime;
        ++ticks;
    }

    // Whether a finished login must open the real-name registration first.
    static bool NeedsRegistration();

    engine::Ref<View_Login> view_Login;  // set when the screen is about to open
    int ticks = 0;                       // fixed steps seen while current

private:
    // The pre-open callback of the login screen.
    static void OnLoadView(View_Login* view);
    static void OnOpenAgreement(const std::string& key);
    static void Login_Failed();
    static void Login_Finish();
    static bool IsNumeric(const std::string& str);
    static bool IsChinese(const std::string& str);
};
