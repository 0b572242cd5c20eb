#pragma once
// Open data of the shops, the bag and the lobby-side screens. Their openers sit in several
// folders (the lobby, a trip, the aquarium), so the records live here where all of them and the
// screens can see them. Passed by value as the open's view data.
#include <cstdint>
#include <functional>
#include <optional>

#include "data/Config.h"
#include "engine/core/Object.h"
#include "ui/view/IUserInfor.h"

namespace engine {
class GameObject;
}

// The coin shop.
struct view_CoinShopData {
    std::function<void()> back;
    int32_t 开启页index = 0;  // 0 energy and the set offer, 1 coins, 2 diamonds
};

// The tab the coin shop opens on for a kind of goods: 1 for coins, 2 for diamonds, else 0.
constexpr int32_t CoinShopTab(ShopConfig::Product_Type_All type) {
    return type == ShopConfig::Product_Type_All::Coin ? 1 : type == ShopConfig::Product_Type_All::Diamond ? 2 : 0;
}

// The tackle shop.
struct View_渔具商店Data {
    std::function<void()> back;
    std::function<void(ShopConfig::Product_Type_All)> openCoinShop;
};

// The bag.
struct ViewBagData {
    std::function<void()> back;
    std::function<void(ShopConfig::Product_Type_All)> openCoinShop;
    // The tab to open on, for openers that cannot reach the bag's class; unset keeps the
    // bag's own (list position: 0 is the all tab, k + 1 the tab of tackle kind k).
    std::optional<ShopConfig::Bag_Type> EquipmentTabType;
};

// The achievements screen.
struct View_成就Data {
    std::function<void()> back;                                      // closes the screen
    std::function<void(ShopConfig::Product_Type_All)> openCoinShop;  // the top bar's shop buttons
};

// The tide-treasure draw. `红点obj` is the lobby's red dot, which the screen keeps up to date.
struct View_潮汐秘宝Data {
    std::function<void()> back;                                      // the top bar's back
    std::function<void(ShopConfig::Product_Type_All)> openCoinShop;  // the top bar's shop buttons
    engine::Ref<engine::GameObject> 红点obj;
};

// The newcomer welfare. `红点obj` as for the draw.
struct View_新手福利Data {
    std::function<void()> back;                                      // the top bar's back
    std::function<void(ShopConfig::Product_Type_All)> openCoinShop;  // the top bar's shop buttons
    engine::Ref<engine::GameObject> 红点obj;
};

// The daily welfare and the aquarium exhibition, opened from the lobby screen: its red dot and
// top bar, which the screens keep and fly their rewards to.
struct View_每日福利Data {
    engine::Ref<engine::GameObject> 红点obj;
    engine::Ref<IUserInfor> userInfor;
};

struct View_水族馆展览Data {
    engine::Ref<engine::GameObject> 红点obj;
    engine::Ref<IUserInfor> userInfor;
};
