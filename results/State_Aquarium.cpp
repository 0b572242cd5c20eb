#include "results/State_Aquarium.h"

#include "ui/view/View.h"

using wrn::Assets::Scripts::View::View;

void State_Aquarium::EnterState(IState<FSM_Main>* lastState) { (void)lastState; }

void State_Aquarium::ExitState() {
    for (const engine::Ref<View>& ref : aViews)
        if (View* view = ref.Get()) {
            view->ClearAction();
            view->Close();
        }
}
