#pragma once
// What the fishing state asks of the game's flow above it: the trip controller and the task
// scope of the main machine, the rating request and its prompt, the video shop and the way back
// to the lobby. The main machine (FSM_Main) implements it and is the run's one FishingFlow from
// its construction on.
#include <functional>

#include "data/Config.h"
#include "engine/core/Connection.h"
#include "engine/core/Object.h"
#include "engine/tasks/Task.h"
#include "engine/tasks/TaskScope.h"
#include "ui/view/View.h"

class Game;

class FishingFlow {
public:
    // The run's flow; nullptr before the main machine exists and once it is gone.
    static FishingFlow* Current();

    // The trip controller: one per run, made with the machine.
    virtual Game& GetGame() = 0;
    // Work that changes the state: it outlives the state that asked for it, not the machine.
    virtual engine::TaskScope& FlowTasks() = 0;
    // Listens to the rating request (GlobalData.goRateEvent) for as long as `owner` lives; an
    // empty connection when there is no request to listen to.
    virtual engine::Connection OnGoRate(engine::TaskScope& owner, std::function<void()> listener) = 0;
    // The rating popup.
    virtual void GoRate() = 0;
    // Drops the fish and skill ids the guide's tasks watch (GlobalData.fishId, skillId): a
    // landing ends what they were set for.
    virtual void ClearCatchIds() = 0;
    // Opens the video shop over everything; its coin-shop requests go to `openCoinShop`. The
    // opened shop, or nothing when it could not be opened.
    virtual engine::Task<engine::Ref<wrn::Assets::Scripts::View::View>> OpenVideoShop(
        std::function<void(ShopConfig::Product_Type_All)> openCoinShop) = 0;
    // Changes the machine to the lobby state; the fishing state is left at once.
    virtual void ReturnLobby() = 0;

protected:
    FishingFlow();
    virtual ~FishingFlow();
    FishingFlow(const FishingFlow&) = delete;
    FishingFlow& operator=(const FishingFlow&) = delete;
};
