/*
 * Runs the golden-bait offer from showing it to paying out. Opening links the caller's callback,
 * pops the body in and reports the placement; confirming reports the click and requests the video.
 * Only a watched video stores the uses, then calls the linked callback and closes the popup. The
 * close is a routine that a new opening stops.
 */
#include "fishing/黄金鱼饵领取弹窗.h"

#include "data/LocalizationManager.h"
#include "data/UserData.h"
#include "engine/assets/Fields.h"
#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "platform/AnalyzeManager.h"
#include "platform/SDKManager.h"
#include "ui/view/ViewManager.h"
#include "ui/view/View_Popup.h"

using namespace engine;
using wrn::Assets::Scripts::View::ViewManager;

namespace {

constexpr int32_t kNotice = 43102, kConfirm = 43032, kVideoFailed = 44409, kNoVideo = 44410;

std::string TextOf(int32_t id) { return LocalizationManager::Instance().GetStrByIdNew(id); }

}  // namespace

void 黄金鱼饵领取弹窗::Declare(FieldsOf<黄金鱼饵领取弹窗>& f) {
    f.Field("bgTrs", &黄金鱼饵领取弹窗::bgTrs);
    f.Field("确定按钮", &黄金鱼饵领取弹窗::确定按钮);
    f.Field("关闭按钮", &黄金鱼饵领取弹窗::关闭按钮);
}

void 黄金鱼饵领取弹窗::Awake() {
    if (Button* b = 确定按钮.Get()) confirmClicked_ = b->OnClick().AddListener(*this, [this] { 确定按钮点击(); });
    if (Button* b = 关闭按钮.Get()) closeClicked_ = b->OnClick().AddListener(*this, [this] { 关闭弹窗(); });
}

void 黄金鱼饵领取弹窗::开启弹窗(const Owner& host, std::function<void()> onClaimed) {
    // The earlier link and callback are dropped before the new one is tested, so opening with an
    // empty onClaimed leaves no old callback to run.
    claimedLink_ = Connection();
    _成功领取action.Reset();
    if (onClaimed) claimedLink_ = _成功领取action.Connect(host, std::move(onClaimed));
    StopRoutine(closing_);  // a close still waiting must not hide this opening
    gameObject().SetActive(true);
    if (GameObject* body = bgTrs.Get()) _doScale.PlayForward(*body);
    AnalyzeManager::微信事件上报(SDKManager::PlacementId(kPlacement), AnalyzeManager::PlacementShown, 1);
}

void 黄金鱼饵领取弹窗::关闭弹窗() {
    // When a parent is inactive the popup is switched off without animation, so it does not come
    // back with the parent.
    if (!gameObject().ActiveInHierarchy()) {
        gameObject().SetActive(false);
        return;
    }
    StopRoutine(closing_);
    closing_ = StartRoutine([this] { return Closing(); });
}

Task<> 黄金鱼饵领取弹窗::Closing() {
    _doScale.PlayBackwards();
    co_await Delay(PopScale::kCloseWaitMs);
    gameObject().SetActive(false);
}

void 黄金鱼饵领取弹窗::确定按钮点击() {
    const std::string id = SDKManager::PlacementId(kPlacement);
    AnalyzeManager::微信事件上报(id, AnalyzeManager::PlacementClicked, 1);
    // The answer can arrive after the popup is destroyed. The callback therefore keeps a Ref and
    // checks it before touching members; the message and the player data need no popup.
    Ref<黄金鱼饵领取弹窗> self(this);
    SDKManager::ShowRewardedVideo(
        id,
        [self](bool watched) {
            // A failed video leaves the popup open, so the player can press confirm again.
            if (!watched) {
                弹窗提示(TextOf(kVideoFailed));
                return;
            }
            // Watched is watched: the uses are the player's even if the screen went away.
            UserData::Instance().Set黄金鱼饵次数(k领取次数);
            Log::Info("黄金鱼饵: claimed by video");
            if (黄金鱼饵领取弹窗* popup = self.Get()) {
                // Called after the uses are stored, so the callback already reads the new count.
                popup->_成功领取action.Call();
                popup->关闭弹窗();
            }
        },
        [] { 弹窗提示(TextOf(kNoVideo)); });
}

void 黄金鱼饵领取弹窗::弹窗提示(const std::string& text) {
    View_Popup::OpenMessage(TextOf(kNotice), text, TextOf(kConfirm));
}
