#include "fishing/Game.h"

#include "data/UserData.h"
#include "engine/base/Log.h"
#include "framework/DebugAction.h"
#include "trip/CameraController.h"
#include "trip/RodObject.h"
#include "trip/TripScope.h"

Game::Game() {
    DebugAction::AddAction("根据任务钓鱼", [] { engine::Log::Info("根据任务钓鱼"); });
}

Game::~Game() = default;

void Game::Restart() {
    Return();
    trip_ = std::make_unique<TripScope>(++lastTrip_);
    ListenToRod();
}

void Game::Return() {
    lurePlop_ = {};
    trip_.reset();  // Trip() is already empty while the old trip's things stop
}

void Game::SetRod(RodObject* rodScript) {
    rodObject_ = rodScript;
    ListenToRod();
}

void Game::ListenToRod() {
    lurePlop_ = {};
    RodObject* rod = rodObject_.Get();
    // Owned by the trip and kept here: never heard between trips, never after this game goes.
    if (rod && trip_) lurePlop_ = rod->onLurePlop.AddListener(*trip_, [this] { OnLurePlop(); });
}

void Game::OnLurePlop() { ++lurePlops; }

CameraController* Game::GetCameraController() const { return cameraController_.Get(); }
void Game::SetCameraController(CameraController* controller) { cameraController_ = controller; }
RodObject* Game::GetRodObject() const { return rodObject_.Get(); }

void Game::开始游戏() {
    UserData& user = UserData::Instance();
    user.UpdateHook();
    if (user.Hook() <= 4) {
        lackedHook.Invoke();
        return;
    }
    user.SetHook(user.Hook() - 5);
    if (isUsingCoinProp) user.SetCoinPropCount(user.CoinPropCount() - 1);
    if (isUsingExpProp) user.SetEXPPropCount(user.EXPPropCount() - 1);
    if (isUsingBigFishProp) user.SetBigFishPropCount(user.BigFishPropCount() - 1);
    canShow.Invoke();
    reel点击状态 = 1;
    if (user.高级渔具套装剩余体验次数() > 0) user.Set高级渔具套装剩余体验次数(user.高级渔具套装剩余体验次数() - 1);
}

void Game::Update() {}
