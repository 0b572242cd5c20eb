/*
 * Drives the whole event from one stored number, the count of videos watched: it gives the day in
 * play, the progress shown and what the next video pays. The join button and the claim buttons all
 * lead to the same request; a watched video goes to Watched, which raises the count, pays when a
 * day is complete and refreshes the controls. Stored unlock moments and paid flags decide which
 * days are covered. The screen must still exist when the video ends, or the video does not count.
 */
#include "results/View_新手福利.h"

#include "data/LocalizationManager.h"
#include "data/UserData.h"
#include "engine/Engine.h"
#include "engine/core/WallClock.h"
#include "engine/assets/Fields.h"
#include "engine/base/Log.h"
#include "engine/base/Str.h"
#include "engine/core/GameObject.h"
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

constexpr int32_t kConfirm = 43032, kVideoFailed = 44409, kNoVideo = 44410;
constexpr int32_t k成功参加 = 44710, k广告播放成功 = 44711, k领取进度 = 44712, k未到领取时间 = 44713, k已领取 = 44706,
                  k新手福利 = 44714;
constexpr int kVideosPerDay = 3;

std::string TextOf(int32_t id) { return LocalizationManager::Instance().GetStrByIdNew(id); }

// Any day other than 1 and 2 reads the flag of day 3, so callers check the range first.
bool Paid(int day) {
    UserData& u = UserData::Instance();
    return day == 1 ? u.首充福利第一天领取过了() : day == 2 ? u.首充福利第二天领取过了() : u.首充福利第三天领取过了();
}

// Owned from now on; tackle already owned (perhaps equipped) stays as it is.
void Own(int32_t id) {
    UserData& u = UserData::Instance();
    if (u.渔具状态(id) == 0) u.设置渔具状态(id, false);
}

}  // namespace

void View_新手福利::Declare(FieldsOf<View_新手福利>& f) {
    f.Field("uInfo", &View_新手福利::uInfo);
    f.Field("参加活动提示obj", &View_新手福利::参加活动提示obj);
    f.Field("领取装备obj", &View_新手福利::领取装备obj);
    f.Field("领取装备bgTrs", &View_新手福利::领取装备bgTrs);
    f.Field("第一天装备obj", &View_新手福利::第一天装备obj);
    f.Field("第二天装备obj", &View_新手福利::第二天装备obj);
    f.Field("第一天按钮组", &View_新手福利::第一天按钮组);
    f.Field("第二天按钮组", &View_新手福利::第二天按钮组);
    f.Field("第三天按钮组", &View_新手福利::第三天按钮组);
    f.Field("参加活动Btn", &View_新手福利::参加活动Btn);
    f.Field("领取装备关闭Btn", &View_新手福利::领取装备关闭Btn);
}

void View_新手福利::OnInit() {
    // Index i holds day i + 1, here and in groups_ and claimClicked_.
    Ref<GameObject>* days[3] = {&第一天按钮组, &第二天按钮组, &第三天按钮组};
    for (size_t i = 0; i < 3; ++i) {
        GameObject* day = days[i]->Get();
        // A day without its group keeps empty references, which the refresh skips; the other days
        // still work.
        if (!day) {
            Log::Error(Str("新手福利: the template lacks the group of day ", i + 1));
            continue;
        }
        首充福利领取按钮组& g = groups_[i];
        g.广告领取Obj = day->Find("广告领取Obj");
        if (GameObject* t = day->Find("广告领取Obj/广告次数txt")) g.广告次数txt = t->GetComponent<Text>();
        g.不可领取Obj = day->Find("不可领取Obj");
        if (GameObject* t = day->Find("不可领取Obj/不可领取txt")) g.不可领取txt = t->GetComponent<Text>();
        // No day is passed on: the stored count alone decides which day a video belongs to.
        if (GameObject* control = g.广告领取Obj.Get())
            if (Button* b = control->GetComponent<Button>())
                claimClicked_[i] = b->OnClick().AddListener(*this, [this] { 看广告参加活动(); });
    }
    if (Button* b = 参加活动Btn.Get()) joinClicked_ = b->OnClick().AddListener(*this, [this] { 看广告参加活动(); });
    if (Button* b = 领取装备关闭Btn.Get()) tackleCloseClicked_ = b->OnClick().AddListener(*this, [this] { 关闭装备弹窗(); });
}

void View_新手福利::OnOpen() {
    const View_新手福利Data* data = OpenData<View_新手福利Data>();
    // Set before the refresh below, which switches the dot. An opening that brings no dot keeps
    // the earlier one.
    if (data && data->红点obj) 设置红点Obj(data->红点obj.Get());
    if (IUserInfor* bar = uInfo.Get())
        bar->Init(*this, data ? data->openCoinShop : nullptr, data ? data->back : nullptr, TextOf(k新手福利));
    if (GameObject* hint = 参加活动提示obj.Get()) hint->SetActive(UserData::Instance().首充福利广告次数() == 0);
    if (GameObject* popup = 领取装备obj.Get()) popup->SetActive(false);
    刷新按钮组状态();
    AnalyzeManager::微信事件上报(SDKManager::PlacementId(k广告上报Id), AnalyzeManager::PlacementShown, 1);
}

// --- days ---------------------------------------------------------------------------------

void View_新手福利::设置首充福利可领取时间() {
    const WallClock& clock = Engine::Current()->GetWallClock();
    // Joining at 15:00 stores today's 00:00, already past, so day 1 is open at once. Day 2 then
    // opens 9 hours later and day 3 33 hours later, unless the local offset changes in between.
    const DateTime midnight = clock.Now().Date();
    UserData& u = UserData::Instance();
    u.Set第一天首充福利可领时间(clock.ToUtc(midnight));
    u.Set第二天首充福利可领时间(clock.ToUtc(midnight.AddDays(1)));
    u.Set第三天首充福利可领时间(clock.ToUtc(midnight.AddDays(2)));
}

bool View_新手福利::已解锁(int day) {
    UserData& u = UserData::Instance();
    const DateTime at = day == 1   ? u.第一天首充福利可领时间()
                        : day == 2 ? u.第二天首充福利可领时间()
                                   : u.第三天首充福利可领时间();
    return Engine::Current()->GetWallClock().UtcNow() >= at;
}

bool View_新手福利::判断红点显示() { return RedDots::新手福利(); }

bool View_新手福利::判断是否显示首充福利按钮() { return RedDots::首充福利按钮(); }

void View_新手福利::刷新按钮组状态() {
    const int32_t videos = UserData::Instance().首充福利广告次数();
    std::string progress = TextOf(k领取进度);
    // The remainder is the progress within the current day: 4 videos show 1, and 6 show 0 because
    // the second day is complete. The three groups show the same number. A text without the
    // placeholder is left as it is.
    if (size_t at = progress.find("{0}"); at != std::string::npos) progress.replace(at, 3, Str(videos % kVideosPerDay));
    for (int day = 1; day <= 3; ++day) {
        首充福利领取按钮组& g = groups_[static_cast<size_t>(day - 1)];
        const bool paid = Paid(day);
        // Covered both before the unlock and after the payment; the text below tells the two
        // apart, and a paid day reads as claimed.
        const bool covered = !已解锁(day) || paid;
        if (GameObject* control = g.广告领取Obj.Get()) control->SetActive(true);
        if (Text* t = g.广告次数txt.Get()) t->SetText(progress);
        if (GameObject* cover = g.不可领取Obj.Get()) cover->SetActive(covered);
        if (Text* t = g.不可领取txt.Get()) t->SetText(TextOf(paid ? k已领取 : k未到领取时间));
    }
    if (GameObject* dot = _红点obj.Get()) dot->SetActive(判断红点显示());
}

// --- videos -------------------------------------------------------------------------------

void View_新手福利::看广告参加活动() {
    // One video at a time for the whole screen, whichever button was pressed.
    if (pending_) return;
    const int32_t videos = UserData::Instance().首充福利广告次数();
    // The covers keep locked and paid days out of reach; a call past them counts nothing.
    const int day = videos / kVideosPerDay + 1;
    // The first video is exempt because the unlock moments are only stored once it has been
    // watched. The test for day > 3 must come first: the two checks after it would answer for day
    // 3 when asked about day 4.
    if (videos > 0 && (day > 3 || !已解锁(day) || Paid(day))) {
        Log::Info(Str("新手福利: day ", day, " cannot take a video now"));
        return;
    }
    const std::string id = SDKManager::PlacementId(k广告上报Id);
    AnalyzeManager::微信事件上报(id, AnalyzeManager::PlacementClicked, 1);
    // Raised before the request, so a callback that ran during the call would have its reset kept.
    pending_ = true;
    // The callbacks may run after the screen has gone, so they hold a reference they can test
    // instead of a bare this.
    Ref<View_新手福利> self(this);
    SDKManager::ShowRewardedVideo(
        id,
        [self](bool watched) {
            View_新手福利* view = self.Get();
            // Lowered whatever the outcome, so a failed video can be tried again.
            if (view) view->pending_ = false;
            if (!watched) {
                弹窗提示(TextOf(kVideoFailed));
                return;
            }
            if (!view) {
                Log::Warning("新手福利: the screen went before the video ended; nothing counted");
                return;
            }
            view->Watched();
        },
        [self] {
            if (View_新手福利* view = self.Get()) view->pending_ = false;
            弹窗提示(TextOf(kNoVideo));
        });
}

void View_新手福利::Watched() {
    UserData& u = UserData::Instance();
    const int32_t before = u.首充福利广告次数();
    u.Set首充福利广告次数(before + 1);
    // The cases use the count before this video: 0 is the joining one, while 2, 5 and 8 are the
    // third, sixth and ninth, each completing a day. Counts 1, 3, 4, 6 and 7 only get the success
    // message.
    switch (before) {
        case 0:
            if (GameObject* hint = 参加活动提示obj.Get()) hint->SetActive(false);
            弹窗提示(TextOf(k成功参加));
            // Must precede the refresh at the end, which reads these moments to uncover day 1.
            设置首充福利可领取时间();
            break;
        case 2:
            显示装备弹窗(1);
            for (int32_t id : k第一天装备) Own(id);
            u.Set首充福利第一天领取过了(true);
            AnalyzeManager::微信事件上报(SDKManager::PlacementId(k第一天上报Id), AnalyzeManager::PlacementClicked, 1);
            break;
        case 5:
            显示装备弹窗(2);
            for (int32_t id : k第二天装备) Own(id);
            u.Set首充福利第二天领取过了(true);
            AnalyzeManager::微信事件上报(SDKManager::PlacementId(k第二天上报Id), AnalyzeManager::PlacementClicked, 1);
            break;
        // The amounts are handed over as coins, experience, energy and diamonds, with 0 for
        // experience; this case adds none of them to the records itself.
        case 8:
            // Items received, not exhibition income: the popup's title says what this is.
            View_领取收益::Open(View_领取收益::k获得物品, uInfo.Get(), TimeSpan(), k第三天金币, 0, k第三天体力,
                                k第三天钻石, false);
            u.Set首充福利第三天领取过了(true);
            AnalyzeManager::微信事件上报(SDKManager::PlacementId(k第三天上报Id), AnalyzeManager::PlacementClicked, 1);
            break;
        default:
            弹窗提示(TextOf(k广告播放成功));
            break;
    }
    // Runs after the count and the paid flag are stored, so a day just paid is covered straight
    // away.
    刷新按钮组状态();
}

void View_新手福利::显示装备弹窗(int day) {
    // A close still waiting would otherwise hide the popup that is being shown now.
    StopRoutine(tackleClosing_);
    if (GameObject* popup = 领取装备obj.Get()) popup->SetActive(true);
    if (GameObject* body = 领取装备bgTrs.Get()) _领取装备弹窗Tween.PlayForward(*body);
    if (GameObject* g = 第一天装备obj.Get()) g->SetActive(day == 1);
    if (GameObject* g = 第二天装备obj.Get()) g->SetActive(day == 2);
}

void View_新手福利::关闭装备弹窗() {
    // A second tap restarts the wait instead of leaving two closings running.
    StopRoutine(tackleClosing_);
    tackleClosing_ = StartRoutine([this] { return ClosingTackle(); });
}

Task<> View_新手福利::ClosingTackle() {
    _领取装备弹窗Tween.PlayBackwards();
    // Hiding the popup at once would cut off its closing animation.
    co_await Delay(PopScale::kCloseWaitMs);
    if (GameObject* popup = 领取装备obj.Get()) popup->SetActive(false);
}

// No title of its own: the popup keeps the one its template has.
void View_新手福利::弹窗提示(const std::string& text) {
    View_Popup::OpenMessage("", text, TextOf(kConfirm));
}
