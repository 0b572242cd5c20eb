#pragma once
// The main state machine of the game flow: login, lobby, fishing and aquarium states. Besides
// being a machine it owns the trip controller, loads a fishing ground with the player's tackle
// before a trip, starts the trip, opens the video shop and runs the rating prompt. The fishing,
// lobby and aquarium states sit below the flow and reach it through FishingFlow, LobbyFlow and
// AquariumFlow, which it implements.
#include <functional>
#include <memory>

#include "engine/core/Object.h"
#include "engine/tasks/Task.h"
#include "engine/tasks/TaskScope.h"
#include "data/Config.h"
#include "fishing/FishingFlow.h"
#include "framework/fsm/FSM.h"
#include "lobby/LobbyFlow.h"
#include "results/AquariumFlow.h"

class Game;
class View_Loading;
class View_Lobby;
class View_VidoeShop;

class FSM_Main : public FSM<FSM_Main>, public FishingFlow, public LobbyFlow, public AquariumFlow {
public:
    FSM_Main();
    ~FSM_Main() override;
    FSM_Main* GetFSM() override { return this; }

    // The trip controller: one per run, created with the machine.
    Game& GetGame() override { return *game_; }

    // A ground's scene and trip objects have been loaded in this run (cleared by a failed load).
    bool 加载过Game() const { return 加载过Game_; }
    // The ground whose scene is loaded; 0 before the first load and after a failed one. The
    // saved ground (UserData.MapId) is the chosen one and may differ while a load runs.
    int32_t LoadedMap() const { return loadedMap_; }
    bool IsLoadingLevel() const { return loadingLevel_; }
    // Where a state runs work that changes the state (GotoLevel, a delayed change): it
    // outlives the state that asked for it but not the machine.
    engine::TaskScope& FlowTasks() override { return loads_; }

    // Goes fishing on `changeMap`: loads its scene behind the loading screen when it is not
    // the loaded one, then starts the trip. Refused while another load runs. A failed load
    // closes the loading screen, tells the player and stays in the current state.
    engine::Task<> GotoLevel(int32_t changeMap) override;
    // Loads the saved ground's scene and the trip objects; throws on a failed load.
    engine::Task<> LoadLevelScene(View_Loading* view_Loading);
    // Opens the video shop over everything; nothing when the key's view is of another class.
    engine::Task<engine::Ref<View_VidoeShop>> Open_View_VideoShop(
        std::function<void(ShopConfig::Product_Type_All)> Open_View_CoinShop) override;
    // The rating popup; every shown prompt counts for today.
    void GoRate() override;

    // What the fishing and lobby states ask besides
    FSM<FSM_Main>& Machine() override { return *this; }
    engine::Connection OnGoRate(engine::TaskScope& owner, std::function<void()> listener) override;
    void ClearCatchIds() override;
    engine::Task<engine::Ref<wrn::Assets::Scripts::View::View>> OpenVideoShop(
        std::function<void(ShopConfig::Product_Type_All)> openCoinShop) override;
    void ReturnLobby() override;
    void EnterAquarium() override;
    void SetLobbyView(View_Lobby* view) override;
    void SetShopReturnType(ShopReturn type) override;
    bool IsGuideRodBuy() const override;
    void Clear加载过Game() override {
        加载过Game_ = false;
        loadedMap_ = 0;
    }

    // The scene key of the saved ground: "Level<id>", or "LevelGuide" during the guide.
    static std::string LevelSceneKey();
    // The same rule from its inputs: the guide's ground while guide step 18 is incomplete and
    // the guide was not skipped.
    static std::string LevelSceneKey(int32_t mapId, bool guideStep18Complete, int32_t skip);

private:
    void StartGame();
    void RateOK();
    void OnLoadFailed(const std::string& what);

    std::unique_ptr<Game> game_;
    bool 加载过Game_ = false;
    int32_t loadedMap_ = 0;
    bool loadingLevel_ = false;
    engine::TaskScope loads_;  // the trip objects' loads end with the machine
};
