/*
 * Entering the state opens the login screen, whose callback stores the view and registers its
 * actions; leaving withdraws the finish action. The callback is static, so it finds its state
 * through the main machine.
 */
#include "framework/states/State_Login.h"

#include <string>

#include "engine/base/Log.h"
#include "framework/GlobalData.h"
#include "framework/fsm/FSM_Main.h"
#include "ui/view/ViewManager.h"
#include "ui/view/View_Login.h"

using wrn::Assets::Scripts::View::ViewManager;

namespace {
// The state the screen talks to: the main machine's current one, if it is this state.
State_Login* Current() {
    FSM_Main* machine = GlobalData::fSM_Main();
    // Null too when another state is current, as the cast then fails.
    return machine ? dynamic_cast<State_Login*>(machine->CurrentState()) : nullptr;
}
}  // namespace

void State_Login::EnterState(IState<FSM_Main>* lastState) {
    (void)lastState;
    if (ViewManager* views = ViewManager::Instance())
        views->OpenView<View_Login>("View_Login", &State_Login::OnLoadView, ViewGroup::Default);
}

void State_Login::OnLoadView(View_Login* view) {
    if (!view) return;
    // The view is kept only if this state is still current; the actions below are registered
    // either way.
    if (State_Login* state = Current()) state->view_Login = view;
    view->SetAction<std::string>("OpenAgreement", [](const std::string& key) {
        engine::Log::Info(engine::Str("State_Login: received OpenAgreement ", key));
    });
    view->SetAction("Login_Failed", [] { engine::Log::Info("State_Login: received Login_Failed"); });
    view->SetAction("Login_Finish", [] { engine::Log::Info("State_Login: received Login_Finish"); });
}

void State_Login::ExitState() {
    // The reference reads as null once the screen is destroyed, so leaving late is harmless.
    if (View_Login* view = view_Login.Get())
        if (view->HasAction("Login_Finish")) view->RemoveAction("Login_Finish");
}

void State_Login::UpdateState(float deltaTime) {
    (void)deltaTime;
    ++ticks;
}
