#pragma once
// What the lobby state asks of the game's flow above it: the main machine's named actions and
// task scope, the trip start, the video shop, the rating request and its prompt, the change to
// the aquarium, where the lobby view is kept, and the coin shop's return and guide marks. The
// main machine (FSM_Main) implements it and is the run's one LobbyFlow from its construction on.
#include <cstdint>
#include <functional>

#include "data/Config.h"
#include "engine/core/Connection.h"
#include "engine/core/Object.h"
#include "engine/tasks/Task.h"
#include "engine/tasks/TaskScope.h"
#include "framework/fsm/FSM.h"

class FSM_Main;
class View_Lobby;
class View_VidoeShop;

class LobbyFlow {
public:
    // The run's flow; nullptr before the main machine exists and once it is gone.
    static LobbyFlow* Current();

    // The main machine, for its named actions ("AntiAddiction").
    virtual FSM<FSM_Main>& Machine() = 0;
    // Work that changes the state: it outlives the state that asked for it, not the machine.
    virtual engine::TaskScope& FlowTasks() = 0;
    // Listens to the rating request (GlobalData.goRateEvent) for as long as `owner` lives; an
    // empty connection when there is no request to listen to.
    virtual engine::Connection OnGoRate(engine::TaskScope& owner, std::function<void()> listener) = 0;
    // The rating popup.
    virtual void GoRate() = 0;
    // Goes fishing on `changeMap` (FSM_Main::GotoLevel).
    virtual engine::Task<> GotoLevel(int32_t changeMap) = 0;
    // Opens the video shop over everything; empty when the key's view is of another class.
    virtual engine::Task<engine::Ref<View_VidoeShop>> Open_View_VideoShop(
        std::function<void(ShopConfig::Product_Type_All)> Open_View_CoinShop) = 0;
    // Changes the machine to the aquarium state.
    virtual void EnterAquarium() = 0;
    // The lobby view has opened (kept as GlobalData.view_Lobby).
    virtual void SetLobbyView(View_Lobby* view) = 0;
    // Changes the machine to the lobby state again (the guide's shop step ends so).
    virtual void ReturnLobby() = 0;
    // Where the coin shop returns to when it closes (GlobalData.shopReturnType).
    enum class ShopReturn { None = 0, Inten = 1 };
    virtual void SetShopReturnType(ShopReturn type) = 0;
    // The guide asks the player to buy the first rod (GlobalData.equipBuyId 100, equipTypeId 0).
    virtual bool IsGuideRodBuy() const = 0;

protected:
    LobbyFlow();
    virtual ~LobbyFlow();
    LobbyFlow(const LobbyFlow&) = delete;
    LobbyFlow& operator=(const LobbyFlow&) = delete;
};
