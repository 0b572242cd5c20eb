/*
 * Shows a price and keeps one purchase callback until it is confirmed, cancelled or replaced by
 * the next prompt. Confirming and cancelling both end in 关闭弹窗, which disables the buttons, drops
 * the callback and hides the popup after the shrink. closing_ holds that delayed hide, so opening
 * again can stop it.
 */
#include "lobby/CoinShop_确认购买提示.h"

#include <string>

#include "engine/assets/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

using namespace engine;

void CoinShop_确认购买提示::Declare(FieldsOf<CoinShop_确认购买提示>& f) {
    f.Field("bgTrs", &CoinShop_确认购买提示::bgTrs);
    f.Field("花费txt", &CoinShop_确认购买提示::花费txt);
    f.Field("钻石iconObj", &CoinShop_确认购买提示::钻石iconObj);
    f.Field("金币iconObj", &CoinShop_确认购买提示::金币iconObj);
    f.Field("确认btn", &CoinShop_确认购买提示::确认btn);
    f.Field("关闭btn", &CoinShop_确认购买提示::关闭btn);
}

void CoinShop_确认购买提示::Awake() {
    if (Button* b = 确认btn.Get()) confirmClicked_ = b->OnClick().AddListener(*this, [this] { 确认购买(); });
    if (Button* b = 关闭btn.Get()) closeClicked_ = b->OnClick().AddListener(*this, [this] { 关闭弹窗(); });
}

void CoinShop_确认购买提示::设置提示信息(const Owner& host, int64_t 花费, bool 是钻石, std::function<void()> callback) {
    if (Text* t = 花费txt.Get()) t->SetText(std::to_string(花费));
    if (GameObject* g = 钻石iconObj.Get()) g->SetActive(是钻石);
    if (GameObject* g = 金币iconObj.Get()) g->SetActive(!是钻石);
    purchaseLink_ = Connection();
    _购买回调.Reset();
    if (callback) purchaseLink_ = _购买回调.Connect(host, std::move(callback));
    打开弹窗();
}

void CoinShop_确认购买提示::打开弹窗() {
    StopRoutine(closing_);  // a close still waiting must not hide this opening
    SetButtons(true);
    gameObject().SetActive(true);
    if (GameObject* body = bgTrs.Get()) _tweener.PlayForward(*body);
}

void CoinShop_确认购买提示::确认购买() {
    // Nothing live to run, for instance because the host is gone: confirming then acts as a
    // cancel.
    if (!_购买回调.IsLive()) {
        关闭弹窗();
        return;
    }
    // Taken out first: whatever arrives before the popup is gone finds nothing to run.
    OwnedCallback<void()> purchase = std::move(_购买回调);
    // The link moves along with the callback, since it keeps the callback connected; both locals
    // last until the purchase has run.
    Connection link = std::move(purchaseLink_);
    // A moved-from object need not be empty, so it is emptied explicitly and IsLive() turns false.
    _购买回调 = {};
    SetButtons(false);
    purchase.Call();
    关闭弹窗();
}

void CoinShop_确认购买提示::关闭弹窗() {
    SetButtons(false);
    purchaseLink_ = Connection();
    _购买回调.Reset();
    // An invisible popup skips the animation. Its own flag is still cleared, otherwise a popup
    // hidden only through its parent would reappear with it.
    if (!gameObject().ActiveInHierarchy()) {
        gameObject().SetActive(false);
        return;
    }
    // A repeated close restarts the wait instead of leaving two hides pending.
    StopRoutine(closing_);
    closing_ = StartRoutine([this] { return Closing(); });
}

Task<> CoinShop_确认购买提示::Closing() {
    _tweener.PlayBackwards();
    co_await Delay(PopScale::kCloseWaitMs);
    gameObject().SetActive(false);
}

void CoinShop_确认购买提示::SetButtons(bool on) {
    if (Button* b = 确认btn.Get()) b->SetInteractable(on);
    if (Button* b = 关闭btn.Get()) b->SetInteractable(on);
}
