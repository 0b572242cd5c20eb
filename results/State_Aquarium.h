#pragma once
// The aquarium state of the main machine. Behind the loading screen it replaces the scene with
// the aquarium, puts the UI camera over the scene camera and opens the aquarium screen, whose
// school of fish it rebuilds whenever the screen asks. It plays a bubbling sound now and then,
// opens the coin shop with the message popups the shop asks for, and closes every view it
// opened when it is left, then saves the player locally.
//
// A failed entry or coin shop (a scene, template or view that does not load) closes the
// loading screen or mask, tells the player and goes back to the lobby.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/Config.h"
#include "engine/core/Object.h"
#include "engine/tasks/Task.h"
#include "framework/fsm/AMainState.h"
#include "framework/util/CheckedRef.h"
#include "ui/view/CoinShopPopups.h"

namespace engine {
class GameObject;
struct SceneLoadOperation;
}  // namespace engine
namespace wrn::Assets::Scripts::View {
class View;
}
class SchoolController;
class View_Aquarium;
class View_Loading;

class State_Aquarium : public AMainState<State_Aquarium>, public CheckedTarget {
public:
    static constexpr const char* kScene = "Aquarium";
    static constexpr const char* kBubbles = "Bubbles";
    static constexpr const char* kCoinShop = "View_CoinShop";
    static constexpr int32_t kBubbleSound = 38;  // "FX_UI_Touch"
    static constexpr float kBubbleMin = 3, kBubbleMax = 10;  // seconds between two bubblings
    static constexpr int32_t k水族馆加载失败 = 45200, k商城打开失败 = 45205;

    using AMainState::EnterState;
    void EnterState(IState<FSM_Main>* lastState) override;
    void ExitState() override;
    void UpdateState(float deltaTime) override;

    // Keeps `view` in aViews (once).
    void OpenView(wrn::Assets::Scripts::View::View* view);
    // The coin shop on the tab of `allType`; leaving it leaves the aquarium.
    void Open_View_CoinShop(ShopConfig::Product_Type_All allType);
    // Empties the school and adds one model per fish cell of the screen, then places the school.
    void 重新生成水族馆鱼模型(int32_t area);
    // What the coin shop's popups do here: both lacks open the shop, a purchase says so.
    CoinShopPopups ShopPopups();

    engine::Ref<wrn::Assets::Scripts::View::View> view_Shop;
    engine::Ref<SchoolController> schoolController;
    std::shared_ptr<engine::SceneLoadOperation> nowScene;
    std::vector<engine::Ref<wrn::Assets::Scripts::View::View>> aViews;  // never emptied
    engine::Ref<View_Aquarium> view_Aquarium;
    float _水泡声音timer = 0;

private:
    engine::Task<> Enter();
    engine::Task<> OnLoadView_Loading(engine::Ref<View_Loading> loading);
    void OnLoadAquarium(View_Aquarium* view);
    engine::Task<> CoinShop(ShopConfig::Product_Type_All allType);
    void OnShopOpened(wrn::Assets::Scripts::View::View* shop);
    void 购买成功();
    // Tells the player `textId` and goes back to the lobby once this call is over.
    void BackToLobby(int32_t textId);
    CheckedRef<State_Aquarium> Self() { return CheckedRef<State_Aquarium>(this); }

    engine::Ref<engine::GameObject> bubbles_;  // the "Bubbles" copy whose effect the school clones
};
