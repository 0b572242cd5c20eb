#include "fishing/State_Game.h"

#include <algorithm>

#include "data/UserData.h"
#include "fishing/Game.h"
#include "fishing/View_Game.h"
#include "flow/GlobalData.h"
#include "flow/fsm/FSM_Main.h"
#include "framework/SoundManager.h"
#include "fishing/MinorsPlayLimit.h"
#include "ui/view/ViewManager.h"

using namespace engine;
using wrn::Assets::Scripts::View::View;
using wrn::Assets::Scripts::View::ViewManager;

Game* State_Game::GetGame() const {
    FSM_Main* machine = FSM.Get();
    return machine ? &machine->GetGame() : nullptr;
}

void State_Game::EnterState(IState<FSM_Main>* lastState) {
    (void)lastState;
    if (GlobalData* global = GlobalData::Instance())
        rate_ = global->goRateEvent.AddListener(Tasks(), [this] { HandleRate(); });
    if (Game* game = GetGame()) {
        energyEnough_ = game->energyEnoughEvent.AddListener(Tasks(), [] {});
        energyNotEnough_ = game->energyNotEnoughEvent.AddListener(Tasks(), [](float) {});
    }
    OpenGameView();
}

void State_Game::OpenGameView() {
    ViewManager* views = ViewManager::Instance();
    if (!views) return;
    ViewGameData data;
    data.openVideoShop = [] {
        FSM_Main* machine = GlobalData::fSM_Main();
        if (!machine) return;
        std::function<void(ShopConfig::Product_Type_All)> none;
        machine->FlowTasks().Run([machine, none] { return machine->Open_View_VideoShop(none); }).Forget();
    };
    views->OpenView<View_Game>("View_Game", [this](View_Game* view) { OnLoadView_Game(view); }, ViewGroup::Overlay,
                               data);
}

void State_Game::OnLoadView_Game(View_Game* view) {
    if (!view) return;
    AddSubView(view);
    view_Game = view;
}

void State_Game::AddSubView(View* view) {
    if (!view) return;
    if (std::find(aViews.begin(), aViews.end(), Ref<View>(view)) == aViews.end()) aViews.emplace_back(view);
}

void State_Game::HandleRate() {
    if (FSM_Main* machine = FSM.Get()) machine->GoRate();
}

void State_Game::UpdateState(float deltaTime) {
    (void)deltaTime;
    if (MinorsPlayLimit::HoldTrip()) return;  // a minor past today's limit: the quit popup is up
    if (Game* game = GetGame()) game->Update();
}

void State_Game::ExitState() {
    rate_ = {};
    energyEnough_ = {};
    energyNotEnough_ = {};
    for (const Ref<View>& ref : aViews)
        if (View* view = ref.Get()) {
            view->ClearAction();
            view->Close();
        }
    SoundManager::OnLoopFXStop(6);
    if (ViewManager* views = ViewManager::Instance()) views->CloseView("View_CoinShop");
    UserData::Instance().保存玩家本地数据();
}
