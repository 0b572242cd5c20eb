/*
 * Answers the coin shop's named actions with popups filled from localized text ids. Plain notices
 * go through OpenNotice; the two lack actions share OpenLack, which differs between them only in
 * word, target shop and closing order. FitCoinShopBody stands apart and only resizes the shop's
 * body.
 */
#include "ui/view/CoinShopPopups.h"

#include "data/LocalizationManager.h"
#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "platform/KVConfig.h"
#include "ui/fit/FitSize.h"
#include "ui/view/ViewManager.h"
#include "ui/view/View_Popup.h"

using namespace engine;
using wrn::Assets::Scripts::View::View;
using wrn::Assets::Scripts::View::ViewManager;

namespace {

std::string TextOf(int32_t id) { return LocalizationManager::Instance().GetStrByIdNew(id); }

constexpr const char* kVideoPopup = "View_Popup_Video";

// A popup still loading counts as up, so a second press during the load does not open another.
bool VideoPopupUp(const ViewManager& views) {
    if (views.IsOpenedView(kVideoPopup)) return true;
    auto it = views.ViewDic().find(kVideoPopup);
    return it != views.ViewDic().end() && it->second.loading;
}

}  // namespace

void CoinShopPopups::Bind(View& shop) const {
    // The actions capture a copy of this struct, so the opener's own may be gone by the time they
    // run; fields changed after Bind do not reach them.
    CoinShopPopups self = *this;
    shop.SetAction("OpenView_Popup_Cant", [self] { self.OpenCant(); });
    shop.SetAction("OpenView_Popup_Full", [self] { self.OpenFull(); });
    shop.SetAction("OpenView_Popup_Lack", [self] { self.OpenLack(kLack, self.lackShop, self.lackClosesFirst); });
    shop.SetAction("OpenView_Popup_LackDiamond",
                   [self] { self.OpenLack(kLackDiamond, self.lackDiamondShop, self.lackDiamondClosesFirst); });
    shop.SetAction("OpenView_Popup_Success", [self] {
        if (self.success) self.success();
    });
}

void CoinShopPopups::OpenCant() const { OpenNotice(kCant); }

void CoinShopPopups::OpenFull() const { OpenNotice(kFull); }

void CoinShopPopups::OpenNotice(int32_t wordId) const {
    auto add = addView;
    View_Popup::OpenMessage(TextOf(kTitle), TextOf(wordId), TextOf(kConfirm), [add](View_Popup* popup) {
        if (add) add(popup);
    });
}

void CoinShopPopups::OpenLack(int32_t wordId, ShopConfig::Product_Type_All shop, bool closesFirst) const {
    ViewManager* views = ViewManager::Instance();
    if (!views) return;
    if (VideoPopupUp(*views)) return;  // never two of them
    auto add = addView;
    auto open = openCoinShop;
    views->OpenView<View_Popup>(kVideoPopup, [add, open, wordId, shop, closesFirst](View_Popup* popup) {
        if (!popup) return;
        if (add) add(popup);
        popup->SetText("text_Title", TextOf(kTitle));
        popup->SetText("text_Word", TextOf(wordId));
        popup->SetButtonLabel("button_Left", TextOf(kGoShop));
        popup->SetButtonLabel("button_Right", TextOf(kVideoCoins));
        // The buttons may be pressed after the popup is gone, so they hold a Ref and check it
        // before closing.
        Ref<View_Popup> shown(popup);
        popup->SetButtonAction("button_Left", [shown, open, shop, closesFirst] {
            // With the default fields, a coin lack closes the popup and then opens the shop, while
            // a diamond lack opens the shop first and closes the popup after it.
            if (closesFirst)
                if (View_Popup* p = shown.Get()) p->Close();
            if (open) open(shop);
            if (!closesFirst)
                if (View_Popup* p = shown.Get()) p->Close();
        });
        popup->SetButtonAction("button_Close", [shown] {
            if (View_Popup* p = shown.Get()) p->Close();
        });
        // One button, in the middle.
        GameObject* left = popup->gameObject().Find("Pad/button_Left");
        // With the right button hidden below, the left one is moved to x = 0; a template without
        // this node keeps its layout.
        if (RectTransform* rect = left ? left->GetComponent<RectTransform>() : nullptr)
            rect->SetAnchoredPosition({0, -101});
        popup->SetGameObjectActive("button_Right", false);
    }, ViewGroup::Default);
}

void FitCoinShopBody(View& shop) {
    if (KVConfig::Instance().ShowGiftAndShop()) return;
    GameObject* body = shop.gameObject().Find("Content/Main/BG");
    FitSize* fit = body ? body->GetComponent<FitSize>() : nullptr;
    // A shop without that node or without a FitSize on it is left as it is.
    if (!fit) return;
    fit->normal.sizeDelta = {540, 350};
    fit->xserial.sizeDelta = {540, 500};
    fit->pad.sizeDelta = {540, 350};
    fit->ApplyForDeviceClass();
}
