/*
 * Turns a watched video into one draw of the day's allowance. The count in UserData drives the
 * text, the button and the red dot, and it is checked both before the video and again when the
 * draw is made. A draw is used up first, then leads either to the one-time bait or to a random
 * number looked up in the table, whose amounts go to View_领取收益. Unlike the click, the draw needs
 * the screen to be alive, because the bait popup and top bar belong to it.
 */
#include "results/View_潮汐秘宝抽奖.h"

#include <cmath>
#include <iterator>

#include "data/LocalizationManager.h"
#include "data/UserData.h"
#include "engine/assets/Fields.h"
#include "engine/base/Log.h"
#include "engine/base/Str.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "platform/AnalyzeManager.h"
#include "platform/SDKManager.h"
#include "results/View_领取收益.h"
#include "ui/view/RedDots.h"
#include "ui/view/ViewManager.h"
#include "ui/view/View_Popup.h"

using namespace engine;
using wrn::Assets::Scripts::View::ViewManager;

namespace {

constexpr int32_t kVideoFailed = 44409, kNoVideo = 44410;
constexpr int32_t k抽取 = 44717, k已完成 = 44718, k潮汐秘宝 = 44715;
// The text lookup drops spaces, and this one keeps its space.
constexpr const char* k今日可抽取 = "今日可抽取 {0}/5";

std::string TextOf(int32_t id) { return LocalizationManager::Instance().GetStrByIdNew(id); }

// Covers r from just above the previous row's bound up to and including upTo, so rows must stay in
// rising order. The reward lists coins, experience, energy, diamonds: {0, 0, 50, 0} is 50 energy.
struct Row {
    float upTo;
    View_潮汐秘宝抽奖::Reward reward;
};
// Bounds of r in [0, 100]; the chances are the differences (1, 2, 3, 4, 6, 8, 9, 11, 13, 14,
// 14, 15 percent), as the probability notice shows them.
const Row kTable[] = {
    {1, {0, 0, 0, 8}},   {3, {0, 0, 0, 5}},    {6, {0, 0, 0, 2}},    {10, {0, 0, 50, 0}},
    {16, {0, 0, 20, 0}}, {24, {0, 0, 10, 0}},  {33, {0, 300, 0, 0}}, {44, {0, 200, 0, 0}},
    {57, {0, 100, 0, 0}}, {71, {300, 0, 0, 0}}, {85, {200, 0, 0, 0}}, {100, {100, 0, 0, 0}},
};

}  // namespace

void View_潮汐秘宝抽奖::Declare(FieldsOf<View_潮汐秘宝抽奖>& f) {
    f.Field("uInfo", &View_潮汐秘宝抽奖::uInfo);
    f.Field("可抽奖次数txt", &View_潮汐秘宝抽奖::可抽奖次数txt);
    f.Field("抽取BtnTxt", &View_潮汐秘宝抽奖::抽取BtnTxt);
    f.Field("抽取Btn", &View_潮汐秘宝抽奖::抽取Btn);
    f.Field("获得鱼饵弹窗obj", &View_潮汐秘宝抽奖::获得鱼饵弹窗obj);
    f.Field("概率Btn", &View_潮汐秘宝抽奖::概率Btn);
    f.Field("获得鱼饵关闭Btn", &View_潮汐秘宝抽奖::获得鱼饵关闭Btn);
}

void View_潮汐秘宝抽奖::OnInit() {
    if (Button* b = 抽取Btn.Get()) drawClicked_ = b->OnClick().AddListener(*this, [this] { 看广告抽奖(); });
    if (Button* b = 概率Btn.Get()) probabilityClicked_ = b->OnClick().AddListener(*this, [this] { 概率公示(); });
    if (Button* b = 获得鱼饵关闭Btn.Get())
        baitCloseClicked_ = b->OnClick().AddListener(*this, [this] {
            if (GameObject* popup = 获得鱼饵弹窗obj.Get()) popup->SetActive(false);
        });
}

void View_潮汐秘宝抽奖::OnOpen() {
    const View_潮汐秘宝Data* data = OpenData<View_潮汐秘宝Data>();
    if (data && data->红点obj) 设置红点Obj(data->红点obj.Get());
    if (IUserInfor* bar = uInfo.Get())
        bar->Init(*this, data ? data->openCoinShop : nullptr, data ? data->back : nullptr, TextOf(k潮汐秘宝));
    // The bait popup may still be active from an earlier opening.
    if (GameObject* popup = 获得鱼饵弹窗obj.Get()) popup->SetActive(false);
    刷新抽取次数();
    SDKManager::ShowInterstitial(SDKManager::PlacementId(k插屏广告上报Id));
}

bool View_潮汐秘宝抽奖::判断红点显示() { return RedDots::潮汐秘宝(); }

// Must run after each change of the count, as nothing else updates these widgets. With 3 left the
// text reads "今日可抽取 3/5"; at 0 the button is disabled, its caption changes and the dot goes out.
void View_潮汐秘宝抽奖::刷新抽取次数() {
    const int32_t left = UserData::Instance().潮汐秘宝剩余次数();
    if (Text* t = 可抽奖次数txt.Get()) {
        std::string text = k今日可抽取;
        if (size_t at = text.find("{0}"); at != std::string::npos) text.replace(at, 3, Str(left));
        t->SetText(text);
    }
    if (Button* b = 抽取Btn.Get()) b->SetInteractable(left > 0);
    if (Text* t = 抽取BtnTxt.Get()) t->SetText(TextOf(left > 0 ? k抽取 : k已完成));
    if (GameObject* dot = _红点obj.Get()) dot->SetActive(left > 0);
}

void View_潮汐秘宝抽奖::看广告抽奖() {
    if (pending_ || UserData::Instance().潮汐秘宝剩余次数() <= 0) return;
    const std::string id = SDKManager::PlacementId(k视频广告上报Id);
    AnalyzeManager::微信事件上报(id, AnalyzeManager::PlacementClicked, 1);
    // Blocks further clicks until one of the two callbacks clears it, whatever the outcome.
    pending_ = true;
    Ref<View_潮汐秘宝抽奖> self(this);
    SDKManager::ShowRewardedVideo(
        id,
        [self](bool watched) {
            View_潮汐秘宝抽奖* view = self.Get();
            if (view) view->pending_ = false;
            if (!watched) {
                弹窗提示(TextOf(kVideoFailed));
                return;
            }
            // The count has not been touched yet, so no draw is used up here.
            if (!view) {
                Log::Warning("潮汐秘宝: the screen went before the video ended; no draw");
                return;
            }
            view->看广告完成时进行抽奖();
        },
        [self] {
            if (View_潮汐秘宝抽奖* view = self.Get()) view->pending_ = false;
            弹窗提示(TextOf(kNoVideo));
        });
}

// An r of 16 still falls in the 20 energy row, while 16.5 passes on to 10 energy. A value that is
// not finite counts as 100 and earns the last row, 100 coins; without that, minus infinity would
// match the first row and win 8 diamonds.
View_潮汐秘宝抽奖::Reward View_潮汐秘宝抽奖::奖励(float r) {
    if (!std::isfinite(r)) r = 100;
    for (const Row& row : kTable)
        if (r <= row.upTo) return row.reward;
    // Reached only by an r above 100.
    return kTable[std::size(kTable) - 1].reward;
}

void View_潮汐秘宝抽奖::看广告完成时进行抽奖() {
    UserData& u = UserData::Instance();
    const int32_t left = u.潮汐秘宝剩余次数();
    if (left <= 0) {
        Log::Info("潮汐秘宝: no draw left today; nothing drawn");
        return;
    }
    // Taken before the branch below, so the bait uses up a draw as well.
    u.Set潮汐秘宝剩余次数(left - 1);
    if (left - 1 == 0)
        AnalyzeManager::微信事件上报(SDKManager::PlacementId(k最后一次上报Id), AnalyzeManager::PlacementClicked, 1);

    // The flag is kept in UserData, so this branch runs once per player and returns before any
    // random number is drawn.
    if (!u.潮汐秘宝领取过()) {
        u.Set潮汐秘宝领取过(true);
        if (GameObject* popup = 获得鱼饵弹窗obj.Get()) popup->SetActive(true);
        刷新抽取次数();
        // Owned from now on; a bait already owned (perhaps equipped) stays as it is.
        if (u.渔具状态(k首次鱼饵) == 0) u.设置渔具状态(k首次鱼饵, false);
        return;
    }
    刷新抽取次数();
    // A float over both ends: whole numbers would make each bound one point more likely.
    const Reward won = 奖励(Random::Play().Range(0.f, 100.f));
    // The screen stays open behind the reward popup. A draw of 50.2, for example, passes the bound
    // 44, stops at 57 and pays 100 experience.
    View_领取收益::Open(View_领取收益::k获得物品, uInfo.Get(), TimeSpan(), won.coins, won.experience, won.energy,
                        won.diamonds, false);
}

void View_潮汐秘宝抽奖::概率公示() {
    ViewManager* views = ViewManager::Instance();
    if (!views) return;
    views->OpenView<View_Popup>(kProbabilityKey, [](View_Popup* popup) {
        if (!popup) return;
        // The button action may outlive the popup, so it holds a Ref and does nothing once the
        // popup is gone.
        Ref<View_Popup> shown(popup);
        popup->SetButtonAction("button_Middle", [shown] {
            if (View_Popup* p = shown.Get()) p->Close();
        });
    });
}

void View_潮汐秘宝抽奖::弹窗提示(const std::string& text) { View_领取收益::弹窗提示(text); }
