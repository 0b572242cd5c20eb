/*
 * Offers five items, each claimed by watching a rewarded video, and uses one item index for the
 * buttons, the pending flags, the placement names and the grants. A click only asks for the video;
 * once it has been watched, Grant checks the item again, spends the claim and pays, and the
 * refresh then redraws from the stored records. The refresh also triggers the records' timed reset
 * and sets the time left to the next supply. Between refreshes, Update runs that time down by
 * frame time without asking the clock.
 */
#include "results/View_每日福利.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "data/LocalizationManager.h"
#include "data/Resources.h"
#include "data/UserData.h"
#include "engine/Engine.h"
#include "engine/core/WallClock.h"
#include "engine/assets/Fields.h"
#include "engine/base/Log.h"
#include "engine/base/Str.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "platform/AnalyzeManager.h"
#include "platform/SDKManager.h"
#include "results/View_领取收益.h"
#include "ui/view/RedDots.h"

using namespace engine;

namespace {

constexpr int32_t kVideoFailed = 44409, kNoVideo = 44410;
constexpr int32_t k可领取 = 44705, k已领取 = 44706, k已领完 = 44707, k恭喜获得黄金渔获 = 44708;

std::string TextOf(int32_t id) { return LocalizationManager::Instance().GetStrByIdNew(id); }

std::string TwoDigits(int v) { return v < 10 ? Str("0", v) : Str(v); }

// "HH:MM:SS"; the hours are whole hours of the span, however many.
std::string CountdownText(TimeSpan span) {
    // Rounded up, so a remaining 59.2 s reads 00:01:00 and zero appears only when the span is used
    // up. A negative span reads 00:00:00; 3661 s reads 01:01:01.
    const int64_t seconds = std::max<int64_t>(0, static_cast<int64_t>(std::ceil(span.TotalSeconds())));
    return Str(TwoDigits(static_cast<int>(seconds / 3600)), ":", TwoDigits(static_cast<int>(seconds / 60 % 60)), ":",
               TwoDigits(static_cast<int>(seconds % 60)));
}

DateTime LocalTime() { return Engine::Current()->GetWallClock().Now(); }

// The highest value of one field among the ground's ordinary fish, times 5, cut to an integer.
std::optional<int> BestOrdinary(int32_t mapId, float Table_鱼::*field) {
    const auto& grounds = Resources::Instance().渔场_鱼库dic();
    auto it = grounds.find(mapId);
    // Stays empty when the ground is unknown or has no usable ordinary fish, which keeps that case
    // apart from a best value of 0.
    std::optional<float> best;
    if (it != grounds.end())
        for (const Table_鱼* fish : it->second)
            if (fish && fish->是普通鱼() && std::isfinite(fish->*field)) best = std::max(best.value_or(fish->*field), fish->*field);
    if (!best) return std::nullopt;
    // The cut comes after the multiplication: a best of 12.5 gives 62.5 and pays 62.
    return static_cast<int>(*best * View_每日福利::k倍数);
}

}  // namespace

void View_每日福利::Declare(FieldsOf<View_每日福利>& f) {
    f.Field("bgTrs", &View_每日福利::bgTrs);
    f.Field("定时补给领取Btn", &View_每日福利::定时补给领取Btn);
    f.Field("定时补给Txt", &View_每日福利::定时补给Txt);
    f.Field("额外能量领取Btn", &View_每日福利::额外能量领取Btn);
    f.Field("额外能量Txt", &View_每日福利::额外能量Txt);
    f.Field("幸运红包领取Btn", &View_每日福利::幸运红包领取Btn);
    f.Field("幸运红包Txt", &View_每日福利::幸运红包Txt);
    f.Field("经验传授领取Btn", &View_每日福利::经验传授领取Btn);
    f.Field("经验传授Txt", &View_每日福利::经验传授Txt);
    f.Field("黄金渔获领取Btn", &View_每日福利::黄金渔获领取Btn);
    f.Field("黄金渔获Txt", &View_每日福利::黄金渔获Txt);
    f.Field("关闭按钮", &View_每日福利::关闭按钮);
}

void View_每日福利::OnInit() {
    // The order must match the item indices used by Grant and the placement names; a swapped pair
    // would pay for the wrong item.
    Ref<Button>* buttons[kItems] = {&定时补给领取Btn, &额外能量领取Btn, &幸运红包领取Btn, &经验传授领取Btn,
                                    &黄金渔获领取Btn};
    for (int i = 0; i < kItems; ++i)
        if (Button* b = buttons[i]->Get()) claimClicked_[i] = b->OnClick().AddListener(*this, [this, i] { 每日福利领取(i); });
    if (Button* b = 关闭按钮.Get()) closeClicked_ = b->OnClick().AddListener(*this, [this] { 关闭(); });
}

void View_每日福利::OnOpen() {
    // A close still waiting from before would otherwise shut the screen that has just been opened.
    StopRoutine(closing_);
    // The data may be absent; the red dot and the info bar given by an earlier opening then stay
    // in use.
    if (const auto* data = OpenData<View_每日福利Data>(OpenDataAbsent::Allowed)) {
        if (data->红点obj) 设置红点Obj(data->红点obj.Get());
        if (data->userInfor) 设置领取动画位置(data->userInfor.Get());
    }
    if (GameObject* body = bgTrs.Get()) _tweener.PlayForward(*body);
    刷新领取按钮状态();
    for (int i = 0; i < kItems; ++i)
        AnalyzeManager::微信事件上报(SDKManager::PlacementId(获取广告事件Id(i)), AnalyzeManager::PlacementShown, 1);
    SDKManager::ShowBanner(SDKManager::PlacementId(kBanner广告上报Id));
}

void View_每日福利::关闭() {
    // Tapping close again restarts the wait, so only one closing is left to call Close.
    StopRoutine(closing_);
    closing_ = StartRoutine([this] { return Closing(); });
}

Task<> View_每日福利::Closing() {
    // The banner goes at once, while the screen itself stays until its animation has had time to
    // finish.
    SDKManager::CloseBanner();
    _tweener.PlayBackwards();
    co_await Delay(PopScale::kCloseWaitMs);
    Close();
}

// --- state --------------------------------------------------------------------------------

bool View_每日福利::判断红点显示() { return RedDots::每日福利(); }

void View_每日福利::刷新领取按钮状态() {
    UserData& u = UserData::Instance();
    const DateTime now = LocalTime();
    // These values are all read before the reset further down, and the buttons and texts use these
    // copies.
    const bool supplied = u.每日福利_定时补给已领();
    const bool noon = u.每日福利_定时补给12点刷新();
    const bool evening = u.每日福利_定时补给18点刷新();
    const int32_t extra = u.每日福利_额外能量可领次数();
    const bool packet = u.每日福利_幸运红包已领();
    const bool lesson = u.每日福利_经验传授已领();
    const int32_t goldenClaims = u.每日福利_黄金渔获可领次数();
    const int32_t goldenUses = u.黄金渔获次数();

    auto enable = [](Ref<Button>& b, bool on) {
        if (Button* button = b.Get()) button->SetInteractable(on);
    };
    enable(定时补给领取Btn, !supplied);
    enable(额外能量领取Btn, extra > 0);
    enable(幸运红包领取Btn, !packet);
    enable(经验传授领取Btn, !lesson);
    // A new golden claim needs the earlier uses to be spent, even when claims are left.
    enable(黄金渔获领取Btn, goldenUses <= 0 && goldenClaims > 0);

    // The buttons and texts show what was read before it: a supply claimed before noon stays
    // claimed on screen until the next refresh.
    u.定时重置数据(now.Hour());

    if (supplied) {
        const DateTime today = now.Date();
        // A supply claimed at 09:30 with neither refresh done counts down 02:30:00 to 12:00. With
        // only the noon refresh done the target is 18:00; with both done it is noon tomorrow, so
        // 20:00 shows 16:00:00.
        const DateTime next = !noon ? today.AddHours(12) : !evening ? today.AddHours(18) : today.AddDays(1).AddHours(12);
        _定时补给刷新剩余时间 = next - now;
        ShowCountdown();
    } else {
        // A span of zero makes Update return early; otherwise it would write a countdown over the
        // claimable text.
        _定时补给刷新剩余时间 = TimeSpan();
        if (Text* t = 定时补给Txt.Get()) t->SetText(TextOf(k可领取));
    }
    if (Text* t = 额外能量Txt.Get()) t->SetText(extra > 0 ? Str(extra, "/3") : TextOf(k已领完));
    if (Text* t = 幸运红包Txt.Get()) t->SetText(TextOf(packet ? k已领取 : k可领取));
    if (Text* t = 经验传授Txt.Get()) t->SetText(TextOf(lesson ? k已领取 : k可领取));
    // While uses remain this reads as claimed, whatever the number of claims left; with no uses
    // and one claim left it shows 1/2.
    if (Text* t = 黄金渔获Txt.Get())
        t->SetText(goldenUses > 0 || goldenClaims <= 0 ? TextOf(k已领取) : Str(goldenClaims, "/2"));
    // Asked for after the reset, so unlike the texts above it does not rest on the copies read at
    // the top.
    if (GameObject* dot = _红点obj.Get()) dot->SetActive(判断红点显示());
}

void View_每日福利::ShowCountdown() {
    if (Text* t = 定时补给Txt.Get()) t->SetText(CountdownText(_定时补给刷新剩余时间));
}

void View_每日福利::Update() {
    if (_定时补给刷新剩余时间 <= TimeSpan()) return;
    _定时补给刷新剩余时间 = _定时补给刷新剩余时间 - TimeSpan::FromSeconds(Time::DeltaTime());
    // The last frame usually oversteps, so the rest is held at zero; 00:00:00 is shown once and
    // later frames return at the top.
    if (_定时补给刷新剩余时间 < TimeSpan()) _定时补给刷新剩余时间 = TimeSpan();
    ShowCountdown();
}

// --- claims -------------------------------------------------------------------------------

std::string View_每日福利::获取广告事件Id(int index) {
    static constexpr const char* kNames[kItems] = {"每日福利_定时补给", "每日福利_额外能量", "每日福利_幸运红包",
                                                   "每日福利_经验传授", "每日福利_黄金渔获"};
    // The index is checked before the table is read, so any number may be passed.
    return index >= 0 && index < kItems ? kNames[index] : "";
}

// Takes the greatest of the fishes' 最低售价: with 8 and 12.5 in the ground, the packet pays 62.
std::optional<int> View_每日福利::红包金币(int32_t mapId) { return BestOrdinary(mapId, &Table_鱼::最低售价); }
std::optional<int> View_每日福利::传授经验(int32_t mapId) { return BestOrdinary(mapId, &Table_鱼::最小经验); }

void View_每日福利::每日福利领取(int index) {
    if (index < 0 || index >= kItems) {
        Log::Warning(Str("每日福利: no item ", index));
        return;
    }
    // The flag belongs to one item, so a waiting video does not block the other four.
    if (pending_[index]) return;  // its video is already asked for
    const std::string id = SDKManager::PlacementId(获取广告事件Id(index));
    AnalyzeManager::微信事件上报(id, AnalyzeManager::PlacementClicked, 1);
    // Set before the request, so a callback running within the call is not overwritten.
    pending_[index] = true;
    Ref<View_每日福利> self(this);
    SDKManager::ShowRewardedVideo(
        id,
        [self, index](bool watched) {
            View_每日福利* view = self.Get();
            // Cleared first, so the item can be asked for again after a failed video too.
            if (view) view->pending_[index] = false;
            if (!watched) {
                弹窗提示(TextOf(kVideoFailed));
                return;
            }
            if (!view) {
                Log::Warning("每日福利: the screen went before the video ended; nothing claimed");
                return;
            }
            // The grant comes first, so the redraw shows the lowered counts and the claimed flags.
            view->Grant(index);
            view->刷新领取按钮状态();
        },
        [self, index] {
            if (View_每日福利* view = self.Get()) view->pending_[index] = false;
            弹窗提示(TextOf(kNoVideo));
        });
}

// Cases that pay, or log their own reason, return; a break means the item was already spent and
// leads to the log line at the end.
void View_每日福利::Grant(int index) {
    UserData& u = UserData::Instance();
    IUserInfor* bar = _userInfor.Get();
    auto pay = [bar](int coins, int exp, int energy, int diamonds) {
        View_领取收益::Open(View_领取收益::k获得物品, bar, TimeSpan(), coins, exp, energy, diamonds, false);
    };
    // Each grant checks its item again: a claim may have been spent while the video played.
    switch (index) {
        case 定时补给:
            if (u.每日福利_定时补给已领()) break;
            // The claim is marked before the reward opens, so whatever that sets off already finds
            // it spent.
            u.Set每日福利_定时补给已领(true);
            pay(0, 0, k定时补给体力, 0);
            return;
        case 额外能量: {
            const int32_t left = u.每日福利_额外能量可领次数();
            if (left <= 0) break;
            u.Set每日福利_额外能量可领次数(left - 1);
            pay(0, 0, k额外能量体力, 0);
            // Reported only when the last claim goes: from 1 to 0, not from 3 to 2.
            if (left - 1 == 0)
                AnalyzeManager::微信事件上报(SDKManager::PlacementId(k额外能量用完上报Id), AnalyzeManager::PlacementClicked, 1);
            return;
        }
        case 幸运红包: {
            if (u.每日福利_幸运红包已领()) break;
            // Worked out before the claim is marked, so a ground without ordinary fish costs the
            // player nothing.
            const std::optional<int> coins = 红包金币(u.MapId());
            if (!coins) {
                Log::Error(Str("每日福利: ground ", u.MapId(), " has no ordinary fish; the red packet stays unclaimed"));
                return;
            }
            u.Set每日福利_幸运红包已领(true);
            int diamonds = 0;
            // The chance is in percent: a setting of 30 would give diamonds in about 30 of 100
            // packets. The whole-number draw leaves out its upper bound, hence the + 1: limits of
            // 1 and 5 would be passed as 1 and 6.
            if (Random::Play().Range(0.f, 100.f) < k红包钻石概率)
                diamonds = Random::Play().Range(k红包钻石最少, k红包钻石最多 + 1);
            pay(*coins, 0, 0, diamonds);
            return;
        }
        case 经验传授: {
            if (u.每日福利_经验传授已领()) break;
            // As with the red packet, the amount must exist before the lesson is marked as
            // claimed.
            const std::optional<int> exp = 传授经验(u.MapId());
            if (!exp) {
                Log::Error(Str("每日福利: ground ", u.MapId(), " has no ordinary fish; the lesson stays unclaimed"));
                return;
            }
            u.Set每日福利_经验传授已领(true);
            pay(0, *exp, 0, 0);
            return;
        }
        case 黄金渔获: {
            const int32_t left = u.每日福利_黄金渔获可领次数();
            // The same two conditions that enable the button, tested on the records as they are
            // now.
            if (left <= 0 || u.黄金渔获次数() > 0) break;
            u.Set每日福利_黄金渔获可领次数(left - 1);
            // The reward is a number of uses rather than goods, so a message announces it in place
            // of the reward screen.
            u.Set黄金渔获次数(k黄金渔获次数);
            弹窗提示(TextOf(k恭喜获得黄金渔获));
            if (left - 1 == 0)
                AnalyzeManager::微信事件上报(SDKManager::PlacementId(k黄金渔获用完上报Id), AnalyzeManager::PlacementClicked, 1);
            return;
        }
        default:
            break;
    }
    Log::Info(Str("每日福利: item ", index, " is no longer to be had; nothing claimed"));
}

void View_每日福利::弹窗提示(const std::string& text) { View_领取收益::弹窗提示(text); }
