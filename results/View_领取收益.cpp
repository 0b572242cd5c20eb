/*
 * Fills the reward popup, collects it and credits the player's data. 设置数据 stores the amounts and
 * arms the buttons; 领取收益 sends each positive amount on a flight whose callbacks own the pending
 * credit, so the money does not depend on the popup staying open. 双倍领取收益 doubles the stored
 * amounts after a watched video and then takes the same path through 领取收益. Two members tie these
 * paths together: collected_ lets one filling be collected once, and reward_ numbers the fillings
 * so that a late video answer can be matched to its own.
 */
#include "results/View_领取收益.h"

#include <algorithm>
#include <limits>
#include <memory>
#include <utility>

#include "data/LocalizationManager.h"
#include "data/Resources.h"
#include "data/UserData.h"
#include "engine/assets/Fields.h"
#include "engine/base/Log.h"
#include "engine/base/Str.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/SoundManager.h"
#include "framework/singleton/RunServices.h"
#include "platform/AnalyzeManager.h"
#include "platform/SDKManager.h"
#include "results/弹窗提示.h"
#include "ui/view/LevelUp.h"
#include "ui/view/ViewManager.h"
#include "ui/widgets/HUD_Animation_Utility.h"
#include "ui/widgets/NumberTools.h"

using namespace engine;
using wrn::Assets::Scripts::View::ViewManager;

namespace {

constexpr int32_t kVideoFailed = 44409, kNoVideo = 44410;
// The text lookup drops spaces, and this one keeps its space.
constexpr const char* k离线时长 = "离线时长: {0:00}:{1:00}:{2:00}";

std::string TextOf(int32_t id) { return LocalizationManager::Instance().GetStrByIdNew(id); }

// Replaces the first occurrence only; a mark that is not found leaves the text as it is.
void Replace(std::string& text, std::string_view mark, std::string_view with) {
    if (size_t at = text.find(mark); at != std::string::npos) text.replace(at, mark.size(), with);
}

// 7 gives "07" and 12 gives "12"; a negative value is written without padding.
std::string TwoDigits(int v) { return v < 10 && v >= 0 ? Str("0", v) : Str(v); }

// One amount on its way to the top bar. Arrive() credits it; if every copy of the flight's
// callback is dropped unrun (the utility went, an icon could not be made), it is credited as
// the last copy goes. Either way once.
class PendingCredit {
public:
    explicit PendingCredit(std::function<void()> credit) : credit_(std::move(credit)) {}
    // Not copyable, because two copies would each credit the amount when they go.
    PendingCredit(const PendingCredit&) = delete;
    PendingCredit& operator=(const PendingCredit&) = delete;
    // After Arrive() credit_ is empty and nothing happens here. UserData is looked up first
    // because the stored credit uses UserData::Instance().
    ~PendingCredit() {
        // Past the end of the run there is no player to credit.
        if (credit_ && Common::Singleton::FindInRun<UserData>()) {
            Log::Info("领取收益: a flight ended before it arrived; its amount is credited now");
            credit_();
        }
    }
    void Arrive() {
        // Emptied before the call, so a repeated arrival and the destructor both find nothing left
        // to credit.
        if (auto credit = std::exchange(credit_, nullptr)) credit();
    }

private:
    std::function<void()> credit_;
};

// The experience flight: the amount on arrival, then the level-up once the last icon is in.
struct ExpFlight {
    int amount = 0;
    uint16_t oldLevel = 1;
    // Two flags, because the amount is credited at an arrival while the level-up waits for the end
    // of the flight. A flight dropped in between still owes only the level-up.
    bool credited = false;
    bool levelled = false;
    // The popup usually starts closing while the icons fly, so it is held by a reference that may
    // turn out empty.
    Ref<View_领取收益> view;

    void Credit() {
        if (std::exchange(credited, true)) return;
        UserData& user = UserData::Instance();
        user.SetExp(user.Exp() + amount);
    }
    void Complete() {
        // Credits here too, for the path without a flight; after an earlier arrival this does
        // nothing. The level comparison below needs the experience already added.
        Credit();
        if (std::exchange(levelled, true)) return;
        if (View_领取收益* v = view.Get())
            v->经验动画完成(oldLevel);
        else if (UserData::Instance().Level() > oldLevel)
            View_领取收益::升级奖励(UserData::Instance().Level());
    }
    ~ExpFlight() {
        // Finished flights leave here. With credited set and levelled not, Credit() returns at
        // once and just the level bonus is granted.
        if ((credited && levelled) || !Common::Singleton::FindInRun<UserData>()) return;
        Log::Info("领取收益: the experience flight ended before it arrived; credited now");
        Credit();
        levelled = true;
        // No screen to show it on: the bonus alone.
        if (UserData::Instance().Level() > oldLevel) View_领取收益::升级奖励(UserData::Instance().Level());
    }
};

// Drops z; a missing object gives the origin, so the flight still starts and its amount still
// arrives.
Vector2 WorldXY(const GameObject* g) {
    if (!g) return {0, 0};
    const Vector3 p = g->GetTransform().Position();
    return {p.x, p.y};
}

// Compares before multiplying, since signed overflow is undefined. 1073741823 becomes 2147483646,
// while 1073741824 and above stop at 2147483647.
int Doubled(int v) {
    return v > std::numeric_limits<int>::max() / 2 ? std::numeric_limits<int>::max() : v * 2;
}

}  // namespace

void View_领取收益::Declare(FieldsOf<View_领取收益>& f) {
    f.Field("弹窗Trs", &View_领取收益::弹窗Trs);
    f.Field("展览收益titleObj", &View_领取收益::展览收益titleObj);
    f.Field("离线收益titleObj", &View_领取收益::离线收益titleObj);
    f.Field("获得物品titleObj", &View_领取收益::获得物品titleObj);
    f.Field("离线时长txt", &View_领取收益::离线时长txt);
    f.Field("金币obj", &View_领取收益::金币obj);
    f.Field("经验obj", &View_领取收益::经验obj);
    f.Field("体力obj", &View_领取收益::体力obj);
    f.Field("钻石obj", &View_领取收益::钻石obj);
    f.Field("金币数量txt", &View_领取收益::金币数量txt);
    f.Field("经验数量txt", &View_领取收益::经验数量txt);
    f.Field("体力数量txt", &View_领取收益::体力数量txt);
    f.Field("钻石数量txt", &View_领取收益::钻石数量txt);
    f.Field("双倍领取按钮obj", &View_领取收益::双倍领取按钮obj);
    f.Field("领取按钮", &View_领取收益::领取按钮);
    f.Field("双倍领取按钮", &View_领取收益::双倍领取按钮);
}

void View_领取收益::OnInit() {
    if (Button* b = 领取按钮.Get()) collectClicked_ = b->OnClick().AddListener(*this, [this] { 领取收益(); });
    if (Button* b = 双倍领取按钮.Get()) doubleClicked_ = b->OnClick().AddListener(*this, [this] { 双倍领取收益(); });
}

void View_领取收益::OnOpen() {
    StopRoutine(closing_);  // a close still waiting must not hide this opening
    if (GameObject* body = 弹窗Trs.Get()) _弹窗Tween.PlayForward(*body);
}

// --- filling ------------------------------------------------------------------------------

std::string View_领取收益::离线时长Str(TimeSpan duration) {
    // Works on a copy of the pattern: 1 hour, 2 minutes and 5 seconds end as "01:02:05".
    std::string text = k离线时长;
    Replace(text, "{0:00}", TwoDigits(duration.Hours()));
    Replace(text, "{1:00}", TwoDigits(duration.Minutes()));
    Replace(text, "{2:00}", TwoDigits(duration.Seconds()));
    return text;
}

int View_领取收益::DiamondPictures(int diamonds) {
    const int capped = std::min(diamonds, kMaxDiamondPictures);
    // 1 to 3 diamonds show 3 pictures, 7 show 7, and 25 are capped to 10. The picture count has no
    // influence on the amount credited.
    return capped < 4 ? 3 : capped;
}

void View_领取收益::设置数据(int 领取类型, IUserInfor* topBar, TimeSpan offlineDuration, int coins, int experience,
                          int energy, int diamonds, bool showDouble) {
    // A video answer still under way for the previous filling carries the old number and is
    // ignored from here on.
    ++reward_;
    collected_ = false;
    videoPending_ = false;
    _userInfor = topBar;
    // Negative amounts become 0, and an amount of 0 hides its group and starts no flight.
    金币数量_ = std::max(coins, 0);
    经验数量_ = std::max(experience, 0);
    体力数量_ = std::max(energy, 0);
    钻石数量_ = std::max(diamonds, 0);
    // The range test relies on k展览收益 being the lowest and k获得物品 the highest type.
    if (领取类型 < k展览收益 || 领取类型 > k获得物品) {
        Log::Warning(Str("领取收益: unknown type ", 领取类型, "; shown as obtained items"));
        领取类型 = k获得物品;
    }
    领取类型_ = 领取类型;

    if (GameObject* g = 展览收益titleObj.Get()) g->SetActive(领取类型_ == k展览收益);
    if (GameObject* g = 离线收益titleObj.Get()) g->SetActive(领取类型_ == k离线收益);
    if (GameObject* g = 获得物品titleObj.Get()) g->SetActive(领取类型_ == k获得物品);
    if (Text* t = 离线时长txt.Get()) {
        t->gameObject().SetActive(领取类型_ == k离线收益);
        if (领取类型_ == k离线收益) t->SetText(离线时长Str(offlineDuration));
    }

    // Pairs each group with its text and amount. The entries refer to the members themselves, so
    // the table is good for this call only.
    const struct {
        Ref<GameObject>& group;
        Ref<Text>& text;
        int amount;
        bool shortForm;
    } groups[] = {
        {金币obj, 金币数量txt, 金币数量_, true},
        {经验obj, 经验数量txt, 经验数量_, false},
        {体力obj, 体力数量txt, 体力数量_, false},
        {钻石obj, 钻石数量txt, 钻石数量_, false},
    };
    for (const auto& g : groups) {
        if (GameObject* o = g.group.Get()) o->SetActive(g.amount > 0);
        if (Text* t = g.text.Get()) t->SetText(g.shortForm ? NumberTools::FormatInt(g.amount) : Str(g.amount));
    }
    if (GameObject* g = 双倍领取按钮obj.Get()) g->SetActive(showDouble);
    SetButtons(true);

    if (领取类型_ == k离线收益) {
        AnalyzeManager::微信事件上报(SDKManager::PlacementId(k离线双倍广告上报Id), AnalyzeManager::PlacementShown, 1);
        SDKManager::ShowBanner(SDKManager::PlacementId(k离线Banner上报Id));
    }
}

void View_领取收益::SetButtons(bool interactable) {
    if (Button* b = 领取按钮.Get()) b->SetInteractable(interactable);
    if (Button* b = 双倍领取按钮.Get()) b->SetInteractable(interactable);
}

// --- collecting ---------------------------------------------------------------------------

void View_领取收益::领取收益() {
    if (collected_) {
        Log::Info("领取收益: already collected");
        return;
    }
    // Set before the first flight, so a second press returns above and a video answer no longer
    // matches this reward.
    collected_ = true;
    SetButtons(false);

    IUserInfor* bar = _userInfor.Get();
    HUD_Animation_Utility* hud = HUD_Animation_Utility::Instance();
    if (!bar) Log::Warning("领取收益: no top bar to fly to; the amounts are credited at once");
    // Where one kind flies to; nullptr credits at once.
    auto target = [&](Transform* (IUserInfor::*part)() const) -> Transform* {
        // A non-null result implies that hud exists, which is why the branches below use hud
        // without testing it.
        return bar && hud ? (bar->*part)() : nullptr;
    };

    if (金币数量_ > 0) {
        // The amount is copied into the credit, so refilling the popup during the flight does not
        // change what arrives.
        const int64_t amount = 金币数量_;
        // Shared, because the callback may be copied; the last copy to go triggers the
        // destructor's credit if nothing arrived.
        auto credit = std::make_shared<PendingCredit>([amount] {
            UserData& user = UserData::Instance();
            user.SetCoinCount(user.CoinCount() + amount);
        });
        if (Transform* end = target(&IUserInfor::CoinTarget)) {
            const Vector3 e = end->Position();
            hud->CoinAnimation(WorldXY(金币obj.Get()), {e.x, e.y}, [credit] { credit->Arrive(); }, 1);
        } else {
            credit->Arrive();
        }
    }
    if (经验数量_ > 0) {
        auto flight = std::make_shared<ExpFlight>();
        flight->amount = 经验数量_;
        // Read before any experience is added; taken later, it could equal the new level and the
        // level-up would be missed.
        flight->oldLevel = UserData::Instance().Level();
        flight->view = this;
        if (Transform* end = target(&IUserInfor::ExpBarTarget)) {
            const Vector3 e = end->Position();
            // Both callbacks share one flight. The first may run for several icons, but Credit()
            // adds the amount once.
            hud->EXP_Animation(
                WorldXY(经验obj.Get()), {e.x, e.y}, [flight](bool) { flight->Credit(); },
                [flight] { flight->Complete(); }, false, 1);
        } else {
            // Nothing to fly to: the credit and the level check happen now, while the popup still
            // exists.
            flight->Complete();
        }
    }
    if (体力数量_ > 0) {
        const int32_t amount = 体力数量_;
        auto credit = std::make_shared<PendingCredit>([amount] {
            UserData& user = UserData::Instance();
            user.SetHook(user.Hook() + amount);
        });
        if (Transform* end = target(&IUserInfor::HookTarget)) {
            const Vector3 e = end->Position();
            hud->体力Animation(WorldXY(体力obj.Get()), {e.x, e.y}, [credit] { credit->Arrive(); });
        } else {
            credit->Arrive();
        }
    }
    if (钻石数量_ > 0) {
        const int64_t amount = 钻石数量_;
        auto credit = std::make_shared<PendingCredit>([amount] {
            UserData& user = UserData::Instance();
            user.SetDiamondCount(user.DiamondCount() + amount);
        });
        if (Transform* end = target(&IUserInfor::DiamondTarget)) {
            const Vector3 e = end->Position();
            hud->DiamondAnimation(WorldXY(钻石obj.Get()), {e.x, e.y}, [credit] { credit->Arrive(); },
                                  DiamondPictures(钻石数量_));
        } else {
            credit->Arrive();
        }
    }

    StopRoutine(closing_);
    // The close does not wait for the flights; their callbacks keep the credits alive without the
    // popup.
    closing_ = StartRoutine([this] { return Closing(); });
    if (领取类型_ == k离线收益)
        AnalyzeManager::微信事件上报(SDKManager::PlacementId(k离线领取上报Id), AnalyzeManager::PlacementClicked, 1);
}

void View_领取收益::双倍领取收益() {
    // While a video is pending, further presses are ignored, as they are once the reward is
    // collected.
    if (collected_ || videoPending_) return;
    videoPending_ = true;
    SetButtons(false);
    const std::string id = SDKManager::PlacementId(k离线双倍广告上报Id);
    if (领取类型_ == k离线收益) AnalyzeManager::微信事件上报(id, AnalyzeManager::PlacementClicked, 1);
    Ref<View_领取收益> self(this);
    const uint64_t reward = reward_;
    // Only the reward the video was asked for: a popup gone or refilled meanwhile takes nothing.
    auto mine = [self, reward]() -> View_领取收益* {
        View_领取收益* v = self.Get();
        // If reward 4 asked for the video and the popup was refilled as reward 5, the numbers
        // differ and the result is null.
        return v && v->reward_ == reward && !v->collected_ ? v : nullptr;
    };
    SDKManager::ShowRewardedVideo(
        id,
        [mine](bool watched) {
            View_领取收益* v = mine();
            if (v) {
                v->videoPending_ = false;
                // After a watched video the buttons stay disabled, because the collect follows
                // directly.
                if (!watched) v->SetButtons(true);
            }
            // The notice appears even when the popup has gone or holds another reward.
            if (!watched) {
                弹窗提示(TextOf(kVideoFailed));
                return;
            }
            if (!v) return;
            // Doubled in place, as 领取收益 reads these members: 150 coins are collected as 300. The
            // texts on the popup keep the single amounts.
            v->金币数量_ = Doubled(v->金币数量_);
            v->经验数量_ = Doubled(v->经验数量_);
            v->体力数量_ = Doubled(v->体力数量_);
            v->钻石数量_ = Doubled(v->钻石数量_);
            v->领取收益();
        },
        [mine] {
            // No video was available, so the same reward can be collected singly or the video
            // asked for again.
            if (View_领取收益* v = mine()) {
                v->videoPending_ = false;
                v->SetButtons(true);
            }
            弹窗提示(TextOf(kNoVideo));
        });
}

// Runs the pop-in backwards and waits before Close(), since closing at once would cut the
// animation off. OnOpen stops this routine if the popup is reopened during the wait.
Task<> View_领取收益::Closing() {
    SDKManager::CloseBanner();
    _弹窗Tween.PlayBackwards();
    co_await Delay(PopScale::kCloseWaitMs);
    Close();
}

// --- level-up -----------------------------------------------------------------------------

int32_t View_领取收益::升级奖励(uint16_t newLevel) { return LevelUp::升级奖励(newLevel); }

void View_领取收益::经验动画完成(uint16_t oldLevel) {
    // The experience is already credited, so this is the new level. Going from 4 to 6 celebrates
    // once, for level 6.
    const uint16_t level = UserData::Instance().Level();
    if (level <= oldLevel) return;
    LevelUp::Celebrate(*this, level, nullptr, nullptr);
}

void View_领取收益::弹窗提示(const std::string& text) { ResultPopup::弹窗提示(text); }

void View_领取收益::Open(int 领取类型, IUserInfor* topBar, TimeSpan offlineDuration, int coins, int experience,
                       int energy, int diamonds, bool showDouble) {
    ViewManager* views = ViewManager::Instance();
    if (!views) {
        Log::Error("领取收益: no view manager; the reward is credited without the popup");
        // Uses the same clamping as 设置数据, so a negative amount takes nothing from the player.
        UserData& user = UserData::Instance();
        user.SetCoinCount(user.CoinCount() + std::max(coins, 0));
        user.SetExp(user.Exp() + std::max(experience, 0));
        user.SetHook(user.Hook() + std::max(energy, 0));
        user.SetDiamondCount(user.DiamondCount() + std::max(diamonds, 0));
        return;
    }
    // The fill may run after this call returns. If the top bar has gone by then, 设置数据 gets null
    // and collecting credits at once.
    Ref<IUserInfor> bar(topBar);
    views->OpenView<View_领取收益>(
        kKey,
        [=](View_领取收益* v) {
            if (!v) {
                Log::Error("领取收益: the view behind \"View_领取收益\" is of another class");
                return;
            }
            v->设置数据(领取类型, bar.Get(), offlineDuration, coins, experience, energy, diamonds, showDouble);
        },
        ViewGroup::Default);
}
