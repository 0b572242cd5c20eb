#pragma once
// The main state machine of the game flow: login, lobby, fishing and aquarium states.
#include <memory>

#include "framework/fsm/FSM.h"

class Game;

class FSM_Main : public FSM<FSM_Main> {
public:
    FSM_Main();
    ~FSM_Main() override;
    FSM_Main* GetFSM() override { return this; }

    // The trip controller: one per run, created with the machine.
    Game& GetGame() { return *game_; }

private:
    std::unique_ptr<Game> game_;
};
