/*
 * Trades one rewarded video a day for coins reckoned from the kept fish. Opening stores the red
 * dot and top bar, scales the body in and sets the button from the day's flag in UserData and from
 * watching_. A click starts the video; its callback can arrive after the screen is gone, so it
 * pays from UserData alone and touches the screen only if it still exists. The flag must be set
 * before the reward popup opens, and the screen then closes itself.
 */
#include "results/View_水族馆展览.h"

#include <cmath>
#include <limits>

#include "data/LocalizationManager.h"
#include "data/UserData.h"
#include "engine/assets/Fields.h"
#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "platform/AnalyzeManager.h"
#include "platform/SDKManager.h"
#include "results/弹窗提示.h"
#include "ui/view/IUserInfor.h"
#include "ui/view/RedDots.h"
#include "ui/view/RewardCollect.h"
#include "ui/view/ShopOpenData.h"

using namespace engine;

void View_水族馆展览::Declare(FieldsOf<View_水族馆展览>& f) {
    f.Field("bgTrs", &View_水族馆展览::bgTrs);
    f.Field("展览Btn", &View_水族馆展览::展览Btn);
    f.Field("展览按钮txt", &View_水族馆展览::展览按钮txt);
    f.Field("关闭Btn", &View_水族馆展览::关闭Btn);
}

void View_水族馆展览::OnInit() {
    if (Button* b = 展览Btn.Get()) exhibitClicked_ = b->OnClick().AddListener(*this, [this] { 看广告开始展览(); });
    if (Button* b = 关闭Btn.Get()) closeClicked_ = b->OnClick().AddListener(*this, [this] { 关闭(); });
}

void View_水族馆展览::OnOpen() {
    // A close still waiting out its delay would otherwise shut the screen that was just reopened.
    StopRoutine(closing_);
    if (const auto* data = OpenData<View_水族馆展览Data>(OpenDataAbsent::Allowed)) {
        if (data->红点obj) 设置红点Obj(data->红点obj.Get());
        if (data->userInfor) 设置UserInfor(data->userInfor.Get());
    }
    if (GameObject* body = bgTrs.Get()) _tweener.PlayForward(*body);
    // Reset ahead of 刷新按钮, which reads it.
    watching_ = false;
    刷新按钮();
    // Counts the offer as shown when the screen opens, not when the video plays; the click is
    // reported separately.
    AnalyzeManager::微信事件上报(SDKManager::PlacementId(视频广告上报Id), AnalyzeManager::PlacementShown, 1);
    SDKManager::ShowBanner(SDKManager::PlacementId(Banner广告上报Id));
}

void View_水族馆展览::刷新按钮() {
    const bool done = UserData::Instance().水族馆今日已展览();
    if (Button* b = 展览Btn.Get()) b->SetInteractable(!done && !watching_);
    if (Text* t = 展览按钮txt.Get())
        t->SetText(LocalizationManager::Instance().GetStrByIdNew(done ? k今日已展览 : k开始展览));
}

void View_水族馆展览::刷新红点() {
    if (GameObject* dot = _红点obj.Get()) dot->SetActive(判断红点显示());
}

bool View_水族馆展览::判断红点显示() { return RedDots::水族馆展览(); }

// Empty slots and fish with no positive sale value add nothing, so an empty aquarium still yields
// 500. Values of 1000 and 250 sum to 1250, which gives 50 + 500 = 550. Even the capped sum comes
// to about 86 million, well within the result's range.
int32_t View_水族馆展览::计算展览收益() {
    int32_t sum = 0;  // 32 bits, as the sale values are stored
    UserData& user = UserData::Instance();
    for (int32_t area = 0; area < 渔场地图区域Count; ++area)
        for (const UserData::AquariumFish& fish : user.GetAquariumFishInfos(static_cast<渔场地图区域>(area)))
            if (fish && fish->售卖金币 > 0) {
                // Wrapping would turn a rich aquarium into a debt: it stops at the largest sum.
                sum = fish->售卖金币 > std::numeric_limits<int32_t>::max() - sum ? std::numeric_limits<int32_t>::max()
                                                                             : sum + fish->售卖金币;
            }
    const float income = static_cast<float>(sum) * 0.01f * 4.f + static_cast<float>(k基础收益);
    return static_cast<int32_t>(std::trunc(income));
}

void View_水族馆展览::看广告开始展览() {
    // One video at a time, and none once today's exhibition is done.
    if (watching_ || UserData::Instance().水族馆今日已展览()) return;
    watching_ = true;
    刷新按钮();
    const std::string id = SDKManager::PlacementId(视频广告上报Id);
    AnalyzeManager::微信事件上报(id, AnalyzeManager::PlacementClicked, 1);
    // Looked up again in each callback, since the screen may be destroyed while the video plays.
    Ref<View_水族馆展览> self(this);
    SDKManager::ShowRewardedVideo(
        id,
        [self](bool watched) {
            View_水族馆展览* view = self.Get();
            if (view) {
                view->watching_ = false;
                view->刷新按钮();
            }
            // The day's flag is still unset here, so the player may try again.
            if (!watched) {
                弹窗提示(ResultPopup::TextOf(ResultPopup::kVideoFailed));
                return;
            }
            UserData& user = UserData::Instance();
            if (user.水族馆今日已展览()) return;  // already paid today
            // Set first: closing the reward popup uncollected is no second chance.
            user.Set水族馆今日已展览(true);
            const int32_t income = 计算展览收益();
            IUserInfor* bar = view ? view->_userInfor.Get() : nullptr;
            RewardCollect::Open(RewardCollect::k展览收益, bar, TimeSpan{}, income, 0, 0, 0, false);
            if (view) {
                // The refresh above ran before the flag was set; this one shows the exhibition as
                // done.
                view->刷新按钮();
                view->关闭();
            }
        },
        [self] {
            if (View_水族馆展览* view = self.Get()) {
                view->watching_ = false;
                view->刷新按钮();
            }
            弹窗提示(ResultPopup::TextOf(ResultPopup::kNoVideo));
        });
}

void View_水族馆展览::关闭() {
    // A second click restarts the wait instead of leaving two closings running.
    StopRoutine(closing_);
    closing_ = StartRoutine([this] { return Closing(); });
}

// The banner and dot change at once, while Close waits so that the shrinking stays visible.
Task<> View_水族馆展览::Closing() {
    SDKManager::CloseBanner();
    刷新红点();
    _tweener.PlayBackwards();
    co_await Delay(PopScale::kCloseWaitMs);
    Close();
}

void View_水族馆展览::OnClose() {
    // Also when closed from outside (the lobby leaving).
    SDKManager::CloseBanner();
    刷新红点();
}

void View_水族馆展览::弹窗提示(const std::string& text) { ResultPopup::弹窗提示(text); }
