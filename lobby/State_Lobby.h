#pragma once
// The lobby state of the main machine: between trips. It opens the lobby screen behind the
// loading screen, binds the screen's named actions and starts trips. Every view it opened is
// closed when it is left. For now it binds the start, aquarium, 14+ and video-shop actions;
// the shops, bag, map selection and welfare screens grow here with the lobby.
#include <vector>

#include "engine/core/Connection.h"
#include "engine/core/Object.h"
#include "engine/tasks/Task.h"
#include "framework/fsm/AMainState.h"

class View_Loading;
class View_Lobby;
namespace wrn::Assets::Scripts::View {
class View;
}

class State_Lobby : public AMainState<State_Lobby> {
public:
    using AMainState::EnterState;
    void EnterState(IState<FSM_Main>* lastState) override;
    void ExitState() override;
    void UpdateState(float deltaTime) override { (void)deltaTime; }

    void AddSubView(wrn::Assets::Scripts::View::View* view);
    // Completes once the lobby screen's pre-open step has run.
    engine::Task<> OpenLobbyView();
    void OpenVideoShop();
    void Open_View_14();
    void Open_View_Aqua();
    void HandleRate();

    engine::Ref<View_Lobby> view_Lobby;
    engine::Ref<View_Loading> view_Loading;
    std::vector<engine::Ref<wrn::Assets::Scripts::View::View>> subViews;  // never emptied

private:
    engine::Task<> Enter();
    void OnLoadView(View_Lobby* view);

    engine::Connection rate_;
};
