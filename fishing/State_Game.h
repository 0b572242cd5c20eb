#pragma once
// The fishing state of the main machine. It owns no fishing rules: it opens the in-trip screen,
// hands the screen's widgets to the trip controller, binds the controller's callbacks and the
// screen's named actions to its own operations, ticks the controller, and opens every screen a
// trip leads to (pause, continue, no energy, props, results, shops). Every view it opens is kept
// in one list and closed when the state is left; the machine keeps this object for the run, so
// the list and the stored views persist from one visit to the next.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "data/Config.h"
#include "data/PlayerRecords.h"
#include "engine/core/Connection.h"
#include "engine/core/Object.h"
#include "engine/tasks/Task.h"
#include "framework/fsm/AMainState.h"
#include "framework/util/CheckedRef.h"
#include "ui/view/LandingScreen.h"

namespace engine {
class RenderTexture;
}
class Entity_Fish;
class Game;
class View_Game;
class View_Landing;
struct Table_鱼;
class View_Pause;
enum class PropType : int32_t;
class View_Popup;
namespace wrn::Assets::Scripts::View {
class View;
}

class State_Game : public AMainState<State_Game>, public CheckedTarget {
public:
    // Where the bag and the tackle shop were opened from.
    enum class ShopReturnType : int32_t { None = 0, NoHook = 1, Fail = 2, NoDur = 3 };

    static constexpr int64_t kPropPrice = 100;   // coins, for each of the three props

    // The machine's calls
    using AMainState::EnterState;
    void EnterState(IState<FSM_Main>* lastState) override;
    void ExitState() override;
    void UpdateState(float deltaTime) override;

    // The trip controller of the run; nullptr without the main machine.
    Game* GetGame() const;
    void AddSubView(wrn::Assets::Scripts::View::View* view);

    // The in-trip screen: every path back to fishing opens it again, which re-wires it and
    // restarts the controller.
    void OpenGameView();

    // Pause and the ways out of it; each leaves the game running at time scale 1.
    void Open_View_Pause();
    void Continue();
    void Restart();
    void Return();
    // Back to the lobby from the in-trip screen.
    void ReturnMap();
    void ReturnLobby();
    void View_Game开启渔场();
    void View_Game开启水族馆();

    // The controller's callbacks
    void HandleEnergyEnough();
    void HandleNotEnough(float value);
    void LackedHook();
    void CancelShow();
    void OnContinue();
    void HandleRate();
    // The photo of the catch, or the score screen for a new best (State_GameResult.cpp).
    engine::Task<> 开启评分界面(std::shared_ptr<engine::RenderTexture> texture);
    // The landing screen, or the failure screen.
    engine::Task<> OnResult(bool success);

    // The minors' play-time popup (MinorsPlayLimit): considered on every tick until it opens.
    void Open_AntiAddiction();

    // Props: a switch-off, switch-on or buy popup for the prop's button.
    void UsingProp(PropType type);

    // Shops, bag and archive (State_GameShops.cpp), stacked over whatever trip screen shows.
    // A shop closed while none of the fishing, landing and failure screens shows opens the
    // fishing screen again. Open_View_CoinShop starts Open_View_CoinShopAsync in this visit's
    // tasks; the task ends once the shop's pre-open step has run (or its open failed).
    void Open_View_CoinShop(ShopConfig::Product_Type_All allType);
    engine::Task<> Open_View_CoinShopAsync(ShopConfig::Product_Type_All allType);
    void Open_View_Shop(ShopReturnType shopReturnType, int32_t productType, int32_t allType);
    void Open_View_Bag(ShopReturnType shopReturnType, ShopConfig::Bag_Type type);
    void Open_View_Bag(ShopConfig::Bag_Type type) { Open_View_Bag(ShopReturnType::NoHook, type); }
    void Open_View_Archive();

    // --- the trip's result (State_GameResult.cpp) ---
    // What the result half keeps of a landed fish and its trip, taken when the landing opens:
    // every way back to fishing restarts the controller, which releases the fish and clears
    // the trip's counters before the sale's report or the keep's storing reads them.
    struct LandedCatch {
        const Table_鱼* table = nullptr;
        int32_t 鱼Id = 0;
        钓鱼评级 评分等级 = 钓鱼评级::D;
        float 长度 = 0, 重量 = 0;
        int32_t 评分 = 0, 长度评分 = 0, 重量评分 = 0, 力量评分 = 0;
        int32_t 金币 = 0, 钻石 = 0, Exp = 0;
        bool coinProp = false, expProp = false;  // spent by the trip's cast: their bonuses are due
        int32_t throwRodResult = 0, totalDragCount = 0, jerkScuCount = 0;
        bool recorded = false;  // in the caught-fish records already
        bool stored = false;    // kept in the aquarium already
    };
    static LandedCatch Snapshot(const Entity_Fish& fish, const Game& game);
    // The props' bonuses: 20 % of the fish's coins or experience, truncated.
    static int64_t CoinBonus(int32_t coins);
    static int32_t ExpBonus(int32_t exp);
    const std::optional<LandedCatch>& Landed() const { return landed_; }

    // The landing screen's callbacks.
    void AnimaAction(View_Landing* view, bool isShowRate, Entity_Fish* fish);
    void Sale(int32_t 倍数);
    void Aqua();
    void GuideNext();
    // The common end of a sale, a keep and a guide step, once per landing.
    engine::Task<> 经验动画完成(bool sale, uint16_t oldLevel);
    // Stores the landed fish in the current area's aquarium.
    void AquaHandle();
    // From the failure screen back to fishing.
    void ContinueGame();
    // Leaving with a landing under way: its flying credits, level-up bonus and kept fish are
    // settled at once.
    void EndLandingOnExit();

    engine::Ref<View_Game> view_Game;
    engine::Ref<View_Pause> view_Pause;
    // The shop and the bag are screens of the lobby's folder: kept as views.
    engine::Ref<wrn::Assets::Scripts::View::View> view_CoinShop;  // set when it opens
    engine::Ref<wrn::Assets::Scripts::View::View> view_Bag;       // set when it opens
    std::vector<engine::Ref<wrn::Assets::Scripts::View::View>> aViews;  // never emptied
    bool LackHook = false;  // the no-energy popup is showing
    engine::Ref<wrn::Assets::Scripts::View::View> view_Landing;
    engine::Ref<wrn::Assets::Scripts::View::View> view_Failed;

private:
    void OnLoadView_Game(View_Game* view);
    void OnLoadView_Pause(View_Pause* view);
    void OnLoadView_NoHook(View_Popup* popup);
    void HandOverWidgets(View_Game& view, Game& game);
    void BindController(View_Game& view, Game& game);
    void RefreshPropMarks();
    void OpenPropPopup(PropType type, bool buy, bool switchOn);
    engine::Task<> BuyProp(PropType type);
    void RegisterDeveloperActions();
    CheckedRef<State_Game> Self() { return CheckedRef<State_Game>(this); }
    // The result half.
    void OnLoadView_Failed(wrn::Assets::Scripts::View::View* view);
    void 飞经验(LandingButton from, int32_t amount, int 倍数, bool sale, uint16_t oldLevel);
    void ReportSettlement(const char* button) const;
    // After a sale, keep or guide step: the fishing screen again, the kept fish stored first.
    void BackToFishing(bool sale);

    engine::Connection rate_, energyEnough_, energyNotEnough_;
    // The controller's callbacks, bound again each time the screen loads.
    engine::Connection closeGame_, closeGameUI_, lackedHook_, canShow_, score_, result_, continue_;
    std::optional<LandedCatch> landed_;  // the catch of the last landing, until the next
    bool landingEnded_ = true;           // its sale, keep or guide step has ended it
    uint64_t landingNo_ = 0;             // landings opened in this run
    // The choice's ending, from its experience flight until the fishing screen is back.
    struct Ending {
        uint64_t landing = 0;
        bool sale = false;
        uint16_t oldLevel = 0;
        bool levelPaid = false;  // the level-up popup has credited its bonus
    };
    std::optional<Ending> ending_;
    class Credit;
    std::shared_ptr<Credit> Owe(std::function<void()> action);
    std::vector<std::weak_ptr<Credit>> unpaid_;  // the flights' credits still on their way
};
