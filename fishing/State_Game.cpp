#include "fishing/State_Game.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "data/UserData.h"
#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "fishing/FishingFlow.h"
#include "fishing/Game.h"
#include "fishing/MinorsPlayLimit.h"
#include "fishing/View_Game.h"
#include "framework/SoundManager.h"
#include "trip/Energy.h"
#include "trip/DragSkill.h"
#include "trip/Factory.h"
#include "trip/FishAnalysis.h"
#include "trip/FishIcon.h"
#include "trip/FishingHUDAnimation.h"
#include "trip/PhysicsIcon.h"
#include "trip/ReelController.h"
#include "trip/Tension.h"
#include "trip/TextDang.h"
#include "trip/TripVibration.h"
#include "trip/浮漂条.h"
#include "trip/甩杆条.h"
#include "ui/view/ViewManager.h"

using namespace engine;
using wrn::Assets::Scripts::View::View;
using wrn::Assets::Scripts::View::ViewManager;

Game* State_Game::GetGame() const {
    FishingFlow* flow = FishingFlow::Current();
    return flow ? &flow->GetGame() : nullptr;
}

void State_Game::EnterState(IState<FSM_Main>* lastState) {
    (void)lastState;
    if (FishingFlow* flow = FishingFlow::Current()) rate_ = flow->OnGoRate(Tasks(), [this] { HandleRate(); });
    if (Game* game = GetGame()) {
        energyEnough_ = game->energyEnoughEvent.AddListener(Tasks(), [] {});
        energyNotEnough_ = game->energyNotEnoughEvent.AddListener(Tasks(), [](float) {});
        // Until the result screens come, a result only begins the next trip. Not from inside
        // the event: it may come from a routine of the very trip a restart ends.
        result_ = game->onResult.AddListener(Tasks(), [this](bool landed) {
            Log::Info(landed ? "onResult(true)" : "onResult(false)");
            restartPending_ = true;
        });
        // Until the score screens come, the photo of a landed fish goes straight to its show.
        score_ = game->on评分.AddListener(Tasks(), [this](const std::shared_ptr<RenderTexture>&) {
            Log::Info("on评分");
            showLandedPending_ = true;
        });
    }
    OpenGameView();
}

void State_Game::OpenGameView() {
    ViewManager* views = ViewManager::Instance();
    if (!views) return;
    ViewGameData data;
    data.openVideoShop = [] {
        if (FishingFlow* flow = FishingFlow::Current()) flow->OpenVideoShop();
    };
    views->OpenView<View_Game>("View_Game", [this](View_Game* view) { OnLoadView_Game(view); }, ViewGroup::Overlay,
                               data);
}

void State_Game::OnLoadView_Game(View_Game* view) {
    if (!view) return;
    AddSubView(view);
    view_Game = view;
    // The screen's widgets reach the controller as they come; the trip starts afresh.
    if (Game* game = GetGame()) {
        // The gauge waits hidden, empty, for the next fight.
        Tension* tension = view->gameObject().GetComponentInChildren<Tension>(true);
        if (!tension) Log::Error("State_Game: View_Game has no Tension; the fight shows no gauge");
        if (tension) {
            tension->gameObject().SetActive(false);
            tension->Init();
        }
        ReelController* reel = view->gameObject().GetComponentInChildren<ReelController>(true);
        if (!reel) Log::Error("State_Game: View_Game has no ReelController; the trip cannot be played");
        game->SetController(reel);
        FishIcon* fishIcon = view->gameObject().GetComponentInChildren<FishIcon>(true);
        if (fishIcon) fishIcon->Init();
        game->SetFishIcon(fishIcon);
        FishingHUDAnimation* hud = view->gameObject().GetComponentInChildren<FishingHUDAnimation>(true);
        if (hud) hud->Init();
        game->SetFishingAnimation(hud);
        if (PhysicsIcon* heart = view->gameObject().GetComponentInChildren<PhysicsIcon>(true)) heart->Init();
        game->SetFishAnalysisMaker(FishAnalysis::Maker(game));
        game->SetTension(tension);
        Energy* energy = view->gameObject().GetComponentInChildren<Energy>(true);
        if (!energy) Log::Error("State_Game: View_Game has no Energy; the fight shows no energy bar");
        game->SetEnergyCompoent(energy);
        game->设置甩杆条(view->gameObject().GetComponentInChildren<甩杆条>(true));
        game->设置浮漂条(view->gameObject().GetComponentInChildren<浮漂条>(true));
        game->SetDang(view->gameObject().GetComponentInChildren<TextDang>(true));
        game->SetDragSkill(view->gameObject().GetComponentInChildren<DragSkill>(true));
        game->SetEffects(Factory::Instance());
        game->SetVibration(std::make_shared<TripVibration>());
        game->Init();
        game->Restart();
    }
}

void State_Game::AddSubView(View* view) {
    if (!view) return;
    if (std::find(aViews.begin(), aViews.end(), Ref<View>(view)) == aViews.end()) aViews.emplace_back(view);
}

void State_Game::HandleRate() {
    if (FishingFlow* flow = FishingFlow::Current()) flow->GoRate();
}

void State_Game::UpdateState(float deltaTime) {
    (void)deltaTime;
    if (MinorsPlayLimit::HoldTrip()) return;  // a minor past today's limit: the quit popup is up
    Game* game = GetGame();
    if (!game) return;
    if (std::exchange(showLandedPending_, false)) game->展示钓鱼完成界面();
    if (std::exchange(restartPending_, false)) {
        game->Restart();
        // The next cast's button, where a lost fish hid the control.
        if (View_Game* view = view_Game.Get())
            if (ReelController* reel = view->gameObject().GetComponentInChildren<ReelController>(true)) {
                reel->gameObject().SetActive(true);
                reel->Reset();
            }
    }
    game->Update();
}

void State_Game::ExitState() {
    rate_ = {};
    energyEnough_ = {};
    energyNotEnough_ = {};
    result_ = {};
    score_ = {};
    restartPending_ = false;
    showLandedPending_ = false;
    for (const Ref<View>& ref : aViews)
        if (View* view = ref.Get()) {
            view->ClearAction();
            view->Close();
        }
    SoundManager::OnLoopFXStop(6);
    if (ViewManager* views = ViewManager::Instance()) views->CloseView("View_CoinShop");
    UserData::Instance().保存玩家本地数据();
}
