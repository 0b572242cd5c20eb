#pragma once
// The fishing state of the main machine. It opens the in-trip screen, listens for the rating
// request and the trip's energy events, and ticks the trip controller. Every view it opened
// is closed when it is left. The trip's popups and result screens grow here with the fight.
#include <vector>

#include "engine/core/Connection.h"
#include "engine/core/Object.h"
#include "framework/fsm/AMainState.h"

class Game;
class View_Game;
namespace wrn::Assets::Scripts::View {
class View;
}

class State_Game : public AMainState<State_Game> {
public:
    using AMainState::EnterState;
    void EnterState(IState<FSM_Main>* lastState) override;
    void ExitState() override;
    void UpdateState(float deltaTime) override;

    Game* GetGame() const;
    void AddSubView(wrn::Assets::Scripts::View::View* view);
    void OpenGameView();
    void HandleRate();

    engine::Ref<View_Game> view_Game;
    std::vector<engine::Ref<wrn::Assets::Scripts::View::View>> aViews;  // never emptied

private:
    void OnLoadView_Game(View_Game* view);

    engine::Connection rate_, energyEnough_, energyNotEnough_, result_, score_;
    bool restartPending_ = false;  // a trip result came: the next tick begins the next trip
    bool showLandedPending_ = false;  // the landed fish's photo came: the next tick shows the fish
};
