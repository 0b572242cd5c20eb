#pragma once
// The coin shop, opened by kKey in the Overlay group with view_CoinShopData (the lobby, a trip
// and the aquarium open it). Three tabs: diamonds, coins and energy. The energy tab sells two
// energy packs for diamonds and one tackle set around the player's level (the set offer) in
// the other currency than its own. Purchases are confirmed in the screen's own popup; the
// opener answers the named actions "GO渔具商店", "GO背包" and "OpenView_Popup_Cant".
//
// The offer's kind (its currency and whether it is the set below, at or above the player's) is
// drawn once per screen object from the play stream: it decides what the player is offered.
// Prices, ownership and balances are read again on every refresh and once more when a purchase
// is confirmed, so a balance that dropped in between is refused, never taken below zero.
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "data/TableRows.h"
#include "data/TableTypes.h"
#include "engine/assets/WithFields.h"
#include "engine/core/Connection.h"
#include "engine/core/Object.h"
#include "engine/tasks/Task.h"
#include "engine/ui/UiRef.h"
#include "ui/view/ShopOpenData.h"
#include "ui/view/View.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
class Toggle;
}  // namespace engine
class CoinShop_确认购买提示;
class UserInfor;
class 装备套装Item_Ui;
class 渔具套装详情;

class View_CoinShop : public engine::WithFields<View_CoinShop, wrn::Assets::Scripts::View::View> {
public:
    static constexpr const char* kKey = "View_CoinShop";
    // The placement's name in the settings ("AdPlacement_" + it holds the id).
    static constexpr const char* 礼包购买上报ID = "礼包购买";

    // One energy pack: refused when the energy would pass 最高体力; 商店计数 is added to the
    // shop's energy counter and 上报值 is the placement report's count.
    struct 体力包 {
        int32_t 价格;  // diamonds
        int32_t 体力;
        int32_t 最高体力;
        int32_t 商店计数;
        int32_t 上报值;
    };
    // Pack 1 keeps its stricter limit: it is refused from 9,940 on.
    static constexpr 体力包 k体力包[2] = {{100, 30, 10'000, 1, 1}, {188, 60, 9'999, 3, 2}};
    static constexpr int32_t k最高套装等级 = 12;

    // The set offer as one refresh computes it.
    struct 套装礼包 {
        std::vector<Table_渔具> 当前套装s;  // empty when the table has no such set
        货币类型 原花费类型 = 货币类型::金币;  // the set's own currency
        货币类型 礼包花费类型 = 货币类型::钻石;  // the one it is paid in
        int32_t 渔具等级 = 1;
        int64_t 价格 = 0;
        bool owned = false;       // every piece is owned
        bool affordable = false;  // the paying balance covers the price
        std::string name;         // the set's name
        std::string picture;      // sprite of the whole set
    };

    View_CoinShop() { SetTypeName("View_CoinShop"); }

    // The price of a set in the other currency, from the sum of its pieces: a coin set costs
    // total / 50 × 0.8 diamonds, a diamond set total × 50 × 2 coins, in single precision and
    // truncated; never below 0 nor above what an int holds.
    static int64_t 礼包价格(货币类型 原花费类型, int64_t total);
    // The offer of a kind for the player's level and tackle as they are now.
    static 套装礼包 计算装备礼包(货币类型 原花费类型, int32_t 礼包等级类型);
    // Every piece not owned yet becomes owned; an equipped piece stays equipped.
    static void 设置渔具购买状态(const std::vector<Table_渔具>& 套装);
    // "View_Popup_Single" with `str` and the confirm button, which closes it.
    static void 弹窗提示(const std::string& str);

    // Draws the offer's kind (currency, then level below, at or above).
    void 重新随机新礼包类型();
    // Computes and shows the set offer.
    void 刷新装备礼包状态();
    // Buys energy pack 0 or 1 (any other id does nothing).
    void OnBuyHook(int32_t id);
    const 套装礼包& 当前礼包() const { return offer_; }

    int GetOrder() override { return 2; }

    // Template fields, in the design's order.
    engine::Ref<engine::Button> 背包btn;      // runs "GO背包"
    engine::Ref<engine::Button> 渔具商店btn;  // runs "GO渔具商店"
    engine::Ref<engine::Toggle> toggle_钻石;
    engine::Ref<engine::Text> 钻石toggleTxt;
    engine::Ref<engine::GameObject> go_钻石Panel;
    engine::Ref<engine::Toggle> toggle_金币;
    engine::Ref<engine::Text> 金币toggleTxt;
    engine::Ref<engine::GameObject> go_金币Panel;
    engine::Ref<engine::Toggle> toggle_体力;
    engine::Ref<engine::Text> 体力toggleTxt;
    engine::Ref<engine::GameObject> go_HookPanel;
    std::vector<engine::UiRef<engine::Button>> button_HookIAPs;  // the energy packs, 0 and 1
    engine::Ref<渔具套装详情> 渔具套装详情Panel;  // the offer's details, read-only
    engine::Ref<CoinShop_确认购买提示> 确认购买提示;
    engine::Ref<装备套装Item_Ui> 优惠套装ItemUi;
    engine::Ref<UserInfor> userInfor;
    engine::Ref<engine::Button> button_Back;  // the shared top bar has no back button of its own
    view_CoinShopData data;  // of the current opening
    int32_t 礼包等级类型 = 1;  // 0 the set below the player's, 1 the player's, 2 the one above
    货币类型 礼包原渔具花费类型 = 货币类型::金币;

    static void Declare(engine::FieldsOf<View_CoinShop>& f);

protected:
    void OnInit() override;
    void OnOpen() override;

private:
    struct Tab {
        engine::Ref<engine::Toggle> toggle;
        engine::Ref<engine::Text> label;
        engine::Ref<engine::GameObject> panel;
    };
    Tab TabOf(int index) const;  // 0 energy, 1 coins, 2 diamonds
    void OnTabChanged(int index, bool on);
    void ShowTab(int index);
    void 购买(const 套装礼包& offer);
    void 确认(int64_t 价格, bool 是钻石, std::function<void()> purchase);
    void ShowHookGranted(int32_t 体力);
    void LoadSprite(engine::Ref<engine::Image> image, std::string address);
    static engine::Task<> LoadOfferSprite(engine::Ref<engine::Image> image, std::string address, uint64_t refresh,
                                          engine::Ref<View_CoinShop> self);

    套装礼包 offer_;         // of the last refresh
    uint64_t refreshes_ = 0;  // a sprite that arrives after a newer refresh is dropped
    engine::Connection shopClicked_, bagClicked_, backClicked_;
    std::vector<engine::Connection> packClicked_, tabChanged_;
    engine::Connection viewClicked_, buyClicked_;  // replaced on every refresh
    engine::Connection hookFlight_;                // the success popup's close flies the energy
};
