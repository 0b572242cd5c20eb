/*
 * Opens, closes and animates the popup, and turns a watched rewarded video into a stored end time
 * for the shop right. Opening and closing share the handle closing_, so either one cancels a close
 * that is still waiting. The video answers later through a lambda that keeps a Ref rather than
 * `this`, because the popup may be gone by then.
 */
#include "results/限时商店弹窗.h"

#include "data/UserData.h"
#include "engine/Engine.h"
#include "engine/assets/Fields.h"
#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/WallClock.h"
#include "engine/ui/Button.h"
#include "platform/AnalyzeManager.h"
#include "platform/SDKManager.h"
#include "results/弹窗提示.h"

using namespace engine;
using namespace ResultPopup;

void 限时商店弹窗::Declare(FieldsOf<限时商店弹窗>& f) {
    f.Field("bgTrs", &限时商店弹窗::bgTrs);
    f.Field("看广告按钮", &限时商店弹窗::看广告按钮);
    f.Field("关闭按钮", &限时商店弹窗::关闭按钮);
}

void 限时商店弹窗::Awake() {
    if (Button* b = 看广告按钮.Get()) videoClicked_ = b->OnClick().AddListener(*this, [this] { 看广告按钮点击(); });
    if (Button* b = 关闭按钮.Get()) closeClicked_ = b->OnClick().AddListener(*this, [this] { 关闭弹窗(); });
}

void 限时商店弹窗::打开弹窗() {
    StopRoutine(closing_);  // a close still waiting must not hide this opening
    gameObject().SetActive(true);
    if (GameObject* body = bgTrs.Get()) _tweener.PlayForward(*body);
    AnalyzeManager::微信事件上报(SDKManager::PlacementId(广告上报Id), AnalyzeManager::PlacementShown, 1);
}

void 限时商店弹窗::设置广告后回调(const Owner& host, std::function<void()> callback) {
    // The old link goes before the new one is made, so an empty callback leaves nothing connected.
    callbackLink_ = Connection();
    _看广告后回调.Reset();
    if (callback) callbackLink_ = _看广告后回调.Connect(host, std::move(callback));
}

void 限时商店弹窗::关闭弹窗() {
    // Under a hidden parent there is no animation to wait for. Clearing the popup's own flag keeps
    // it from reappearing with the parent.
    if (!gameObject().ActiveInHierarchy()) {
        gameObject().SetActive(false);
        return;
    }
    StopRoutine(closing_);
    closing_ = StartRoutine([this] { return Closing(); });
}

Task<> 限时商店弹窗::Closing() {
    _tweener.PlayBackwards();
    co_await Delay(PopScale::kCloseWaitMs);
    gameObject().SetActive(false);
}

void 限时商店弹窗::看广告按钮点击() {
    const std::string id = SDKManager::PlacementId(广告上报Id);
    AnalyzeManager::微信事件上报(id, AnalyzeManager::PlacementClicked, 1);
    Ref<限时商店弹窗> self(this);
    SDKManager::ShowRewardedVideo(
        id,
        [self](bool watched) {
            if (!watched) {
                弹窗提示(TextOf(kVideoFailed));
                return;
            }
            // Watched is watched: the right is the player's even if the screen went away.
            const DateTime end = Engine::Current()->GetWallClock().UtcNow().AddMinutes(k权限分钟);
            // Stored in UTC, the clock that the shop button subtracts from this end.
            UserData::Instance().Set限时商店两倍结束时间(end);
            Log::Info("限时商店: right granted by video");
            if (限时商店弹窗* popup = self.Get()) popup->_看广告后回调.Call();
            弹窗提示(TextOf(k领取成功));
            // Looked up again: the callback just run may have destroyed the popup.
            if (限时商店弹窗* popup = self.Get()) popup->关闭弹窗();
        },
        [] { 弹窗提示(TextOf(kNoVideo)); });
}
