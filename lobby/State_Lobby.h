#pragma once
// The lobby state of the main machine: between trips. It opens the lobby screen behind the
// loading screen and binds the screen's named actions; from then on it opens every lobby-side
// screen (bag, shops, achievements, player info, grounds, welfare, video shop) and starts
// trips. Every view it opened is closed when it is left, and the player is saved locally.
//
// The machine makes the state once and reuses it, so the view list and the references below
// persist across visits. Screens of the results folder and the shops are opened by key as
// View with their open data (ShopOpenData.h); their references are kept as View.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "data/Config.h"
#include "engine/core/Connection.h"
#include "engine/core/Object.h"
#include "engine/tasks/Task.h"
#include "framework/fsm/AMainState.h"
#include "framework/util/CheckedRef.h"

namespace engine {
class GameObject;
}
class View_Loading;
class View_Lobby;
class View_SelectMap;
class View_UserInfo;
namespace wrn::Assets::Scripts::View {
class View;
}

class State_Lobby : public AMainState<State_Lobby>, public CheckedTarget {
public:
    using ViewRef = engine::Ref<wrn::Assets::Scripts::View::View>;
    static constexpr int kShopEventDelayMs = 200;
    static constexpr int kAquaDelayMs = 200;

    using AMainState::EnterState;
    void EnterState(IState<FSM_Main>* lastState) override;
    void ExitState() override;
    void UpdateState(float deltaTime) override { (void)deltaTime; }

    void AddSubView(wrn::Assets::Scripts::View::View* view);
    // Completes once the lobby screen's pre-open step has run.
    engine::Task<> OpenLobbyView();

    // Openers
    void 开启潮汐秘宝View(engine::Ref<engine::GameObject> obj);
    void 开启首充福利View(engine::Ref<engine::GameObject> obj);
    void Open_View_Bag();
    void OpenVideoShop();
    void Open_View_14();
    void AddHook();
    void AddCoin();
    void Open_View_Aqua();
    void Open_View_Archive();
    void Open_View_Shop();
    // Completes once the shop's pre-open step has run.
    engine::Task<> Open_View_CoinShop(ShopConfig::Product_Type_All type);
    engine::Task<> Open_View_UserInfo();
    engine::Task<> Open_View_SelectMap();
    void HandleRate();
    static void Pause(bool pause);
    // Not empty, and every byte of its UTF-8 at 0x80 or above.
    static bool IsChinese(const std::string& text);

    // The design's fields, in its order.
    engine::Ref<View_Lobby> view_Lobby;
    engine::Ref<View_Loading> view_Loading;
    ViewRef _view成就;
    ViewRef view_渔具商店;
    ViewRef view_潮汐秘宝抽奖;
    ViewRef view_新手福利;
    ViewRef view_CoinShop;
    ViewRef view_Inten;     // never filled here
    ViewRef view_Material;  // never filled here
    ViewRef view_Bag;
    std::vector<ViewRef> subViews;  // every view opened through this state, once; never emptied
    std::function<void(int32_t, std::function<void()>)> action_TouristGame;  // not read here
    bool isBuyItem = false;  // a purchase succeeded in the coin shop since it last opened
    engine::Ref<View_UserInfo> view_UserInfo;
    int32_t changeMap = 1;  // the ground chosen on the selection screen
    engine::Ref<View_SelectMap> view_SelectMap;

private:
    engine::Task<> Enter();
    void OnLoadView(View_Lobby* view);
    void OnCoinShopPreOpen(wrn::Assets::Scripts::View::View* shop);
    void BindCoinShopPopups(wrn::Assets::Scripts::View::View& shop);
    // The coin shop opened from a binding: runs in the flow's scope so that a state change it
    // causes does not end it.
    void OpenCoinShopLater(ShopConfig::Product_Type_All type);
    // The coin-shop action handed to the screens this state opens.
    static std::function<void(ShopConfig::Product_Type_All)> CoinShopOpener(CheckedRef<State_Lobby> self);
    CheckedRef<State_Lobby> Self() { return CheckedRef<State_Lobby>(this); }

    engine::Connection rate_;
};
