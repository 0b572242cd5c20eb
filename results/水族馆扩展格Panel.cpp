/*
 * Offers one aquarium slot for coins or for a watched video and reports the player's choice to the
 * opener. 设置信息 stores the price and the callback, and 打开弹窗 shows the popup; the coin button then
 * calls back with the price, the video button with 0 once the video has been watched, and both
 * close the popup afterwards. closing_ holds the delayed hide, which a reopening cancels.
 */
#include "results/水族馆扩展格Panel.h"

#include "data/UserData.h"
#include "engine/assets/Fields.h"
#include "engine/base/Log.h"
#include "engine/base/Str.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "platform/AnalyzeManager.h"
#include "platform/SDKManager.h"
#include "results/弹窗提示.h"

using namespace engine;
using namespace ResultPopup;

void 水族馆扩展格Panel::Declare(FieldsOf<水族馆扩展格Panel>& f) {
    f.Field("bgTrs", &水族馆扩展格Panel::bgTrs);
    f.Field("花费txt", &水族馆扩展格Panel::花费txt);
    f.Field("看广告扩展格txt", &水族馆扩展格Panel::看广告扩展格txt);
    f.Field("看广告扩展格obj", &水族馆扩展格Panel::看广告扩展格obj);
    f.Field("确定按钮", &水族馆扩展格Panel::确定按钮);
    f.Field("看广告按钮", &水族馆扩展格Panel::看广告按钮);
    f.Field("关闭按钮", &水族馆扩展格Panel::关闭按钮);
}

void 水族馆扩展格Panel::Awake() {
    if (Button* b = 确定按钮.Get()) confirmClicked_ = b->OnClick().AddListener(*this, [this] { 确定按钮点击(); });
    if (Button* b = 看广告按钮.Get()) videoClicked_ = b->OnClick().AddListener(*this, [this] { 看广告扩展格(); });
    if (Button* b = 关闭按钮.Get()) closeClicked_ = b->OnClick().AddListener(*this, [this] { 关闭弹窗(); });
}

std::string 水族馆扩展格Panel::免费扩展Str(int32_t left) {
    std::string text = TextOf(k免费扩展);
    // With 3 left, "免费扩展({0}/5)" becomes "免费扩展(3/5)"; a text without {0} is shown unchanged.
    if (size_t at = text.find("{0}"); at != std::string::npos) text.replace(at, 3, std::to_string(left));
    return text;
}

void 水族馆扩展格Panel::设置信息(const Owner& host, int32_t price, std::function<void(int32_t)> callback) {
    花费金币 = price;
    if (Text* t = 花费txt.Get()) t->SetText(std::to_string(price));
    // Dropped first so that an empty `callback` leaves no earlier opener connected; 看广告扩展格 later
    // relies on that through IsLive().
    callbackLink_ = Connection();
    确定callback.Reset();
    if (callback) callbackLink_ = 确定callback.Connect(host, std::move(callback));
    const int32_t left = UserData::Instance().看广告免费扩展水族馆格次数();
    if (GameObject* g = 看广告扩展格obj.Get()) g->SetActive(left > 0);
    if (Text* t = 看广告扩展格txt.Get()) t->SetText(免费扩展Str(left));
}

void 水族馆扩展格Panel::打开弹窗() {
    StopRoutine(closing_);  // a close still waiting must not hide this opening
    gameObject().SetActive(true);
    if (GameObject* body = bgTrs.Get()) _doScale.PlayForward(*body);
    AnalyzeManager::微信事件上报(SDKManager::PlacementId(金币扩展上报Id), AnalyzeManager::PlacementShown, 1);
    AnalyzeManager::微信事件上报(SDKManager::PlacementId(广告上报Id), AnalyzeManager::PlacementShown, 1);
}

void 水族馆扩展格Panel::确定按钮点击() {
    AnalyzeManager::微信事件上报(SDKManager::PlacementId(金币扩展上报Id), AnalyzeManager::PlacementClicked, 1);
    确定callback.Call(花费金币);
    关闭弹窗();
}

void 水族馆扩展格Panel::看广告扩展格() {
    // The button hides at 0; a press that still comes (a stale panel) must not make a free
    // expansion out of nothing.
    if (UserData::Instance().看广告免费扩展水族馆格次数() <= 0) {
        Log::Warning("水族馆扩展格: no free expansion left today");
        return;
    }
    const std::string id = SDKManager::PlacementId(广告上报Id);
    AnalyzeManager::微信事件上报(id, AnalyzeManager::PlacementClicked, 1);
    // The video's end arrives later, when the panel may be gone, so the callback holds a Ref and
    // looks the panel up again instead of keeping `this`.
    Ref<水族馆扩展格Panel> self(this);
    SDKManager::ShowRewardedVideo(
        id,
        [self](bool watched) {
            if (!watched) {
                弹窗提示(TextOf(kVideoFailed));
                return;
            }
            // Spent only when there is an opener left to add the slot.
            水族馆扩展格Panel* panel = self.Get();
            if (!panel || !panel->确定callback.IsLive()) {
                Log::Warning("水族馆扩展格: the video ended after its screen closed; nothing spent");
                return;
            }
            UserData& user = UserData::Instance();
            // The count is read afresh, not carried over from the press, and lowered before the
            // opener runs, so an opener that calls 设置信息 again shows the new number.
            user.Set看广告免费扩展水族馆格次数(user.看广告免费扩展水族馆格次数() - 1);
            panel->确定callback.Call(0);
            // The opener may have destroyed the panel in its callback, hence the second lookup.
            if (水族馆扩展格Panel* still = self.Get()) still->关闭弹窗();
        },
        [] { 弹窗提示(TextOf(kNoVideo)); });
}

void 水族馆扩展格Panel::关闭弹窗() {
    // Not on screen: hidden directly, with no scaling and no wait.
    if (!gameObject().ActiveInHierarchy()) {
        gameObject().SetActive(false);
        return;
    }
    StopRoutine(closing_);
    closing_ = StartRoutine([this] { return Closing(); });
}

Task<> 水族馆扩展格Panel::Closing() {
    _doScale.PlayBackwards();
    co_await Delay(PopScale::kCloseWaitMs);
    gameObject().SetActive(false);
}
