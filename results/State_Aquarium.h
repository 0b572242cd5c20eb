#pragma once
// The aquarium state of the main machine. Its screens, halls and exhibition grow here with
// the aquarium; for now it opens nothing and closes the views it opened when it is left.
#include <vector>

#include "engine/core/Object.h"
#include "framework/fsm/AMainState.h"

namespace wrn::Assets::Scripts::View {
class View;
}

class State_Aquarium : public AMainState<State_Aquarium> {
public:
    using AMainState::EnterState;
    void EnterState(IState<FSM_Main>* lastState) override;
    void ExitState() override;
    void UpdateState(float deltaTime) override { (void)deltaTime; }

    std::vector<engine::Ref<wrn::Assets::Scripts::View::View>> aViews;  // every view it opened
};
