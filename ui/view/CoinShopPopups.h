#pragma once
// The message popups the coin shop asks its opener for by named action: "OpenView_Popup_Cant",
// "OpenView_Popup_Full", "OpenView_Popup_Lack", "OpenView_Popup_LackDiamond" and
// "OpenView_Popup_Success". The lobby, a trip and the aquarium open the shop and answer these the
// same way but for where the lack popups send the player and what a purchase sets off, so each
// opener describes only that.
#include <cstdint>
#include <functional>

#include "data/Config.h"
#include "ui/view/View.h"

class View_Popup;

struct CoinShopPopups {
    // Every popup opened here is handed over in its pre-open step (the opener's view list).
    std::function<void(wrn::Assets::Scripts::View::View*)> addView;
    // The lack popups' left button opens the coin shop on these kinds.
    std::function<void(ShopConfig::Product_Type_All)> openCoinShop;
    ShopConfig::Product_Type_All lackShop = ShopConfig::Product_Type_All::Coin;
    ShopConfig::Product_Type_All lackDiamondShop = ShopConfig::Product_Type_All::Diamond;
    // Whether the left button closes its popup before opening the shop (else after).
    bool lackClosesFirst = true;
    bool lackDiamondClosesFirst = false;
    // "OpenView_Popup_Success", run as the shop raises it.
    std::function<void()> success;

    static constexpr int32_t kTitle = 43102, kConfirm = 43032, kCant = 43140, kFull = 43131, kLack = 43117,
                             kLackDiamond = 43141, kGoShop = 43119, kVideoCoins = 43118;

    // Binds the five actions on the shop.
    void Bind(wrn::Assets::Scripts::View::View& shop) const;

    // The popups themselves, for openers that raise them elsewhere (the bag's coin lack).
    void OpenCant() const;
    void OpenFull() const;
    // "View_Popup_Video" with the word `wordId`; ignored while one is open or opening.
    void OpenLack(int32_t wordId, ShopConfig::Product_Type_All shop, bool closesFirst) const;

private:
    // "View_Popup_Single" with the word `wordId` and a closing button.
    void OpenNotice(int32_t wordId) const;
};

// With the shop display switch off the coin shop sells energy only: its body ("Content/Main/BG")
// takes the small sizes, applied at once for a shop that was shown before.
void FitCoinShopBody(wrn::Assets::Scripts::View::View& shop);
