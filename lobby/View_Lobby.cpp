/*
 * Runs the lobby: connects its buttons to the other screens, pays out aquarium earnings, shows the
 * fish king's entry and leads a new player through the guide. OnInit binds the buttons and settles
 * offline earnings, OnEnable resumes the guide, and OnOpen reads the red dots and flags anew and
 * covers the screen with a mask while it settles. Offline and quick earnings share one formula and
 * end in RewardCollect. OnClose stores the time from which the next offline earnings are measured.
 */
#include "lobby/View_Lobby.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "data/LocalizationManager.h"
#include "data/Resources.h"
#include "data/TableRows.h"
#include "data/UserData.h"
#include "engine/Engine.h"
#include "engine/assets/Fields.h"
#include "engine/base/Log.h"
#include "engine/base/Str.h"
#include "engine/base/Utf8.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/WallClock.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/RunFlags.h"
#include "lobby/UserInfor.h"
#include "lobby/View_Setting.h"
#include "platform/AnalyzeManager.h"
#include "platform/KVConfig.h"
#include "platform/SDKManager.h"
#include "ui/guide/NewcomerGuide.h"
#include "ui/view/RedDots.h"
#include "ui/view/RewardCollect.h"
#include "ui/view/ShopOpenData.h"
#include "ui/view/ViewManager.h"
#include "ui/view/View_GlobalMask.h"
#include "ui/view/View_Popup.h"
#include "ui/widgets/MyBtn.h"

using namespace engine;
using wrn::Assets::Scripts::View::View;
using wrn::Assets::Scripts::View::ViewManager;

namespace {

constexpr int32_t kConfirm = 43032, kTitle = 43102, k领取 = 43515, kVideoFailed = 44409, kNoVideo = 44410;
constexpr int32_t k快速收益已用完 = 45050, k快速收益说明 = 45051, k鱼王未解锁 = 45052, k鱼王现世 = 45053;
constexpr float kLabelShift = 0.15f;  // the quick popup's label makes room for the video icon

std::string TextOf(int32_t id) { return LocalizationManager::Instance().GetStrByIdNew(id); }

// A reference the template left unset is passed over, so callers need no check.
void SetActive(const Ref<GameObject>& object, bool on) {
    if (GameObject* o = object.Get()) o->SetActive(on);
}

// Switches the whole object that carries the component, not the component alone.
template <class T>
void SetObjectActive(const Ref<T>& part, bool on) {
    if (T* p = part.Get()) p->gameObject().SetActive(on);
}

// Both the stored leaving time and the time compared with it come from here, in UTC, so a change
// of time zone does not alter the span. It needs a running engine.
DateTime UtcNow() { return Engine::Current()->GetWallClock().UtcNow(); }

}  // namespace

// Ties the template's field names to the members that the rest of the class reads.
void View_Lobby::Declare(FieldsOf<View_Lobby>& f) {
    f.Field("地点显示txt", &View_Lobby::地点显示txt);
    f.Field("快速收益红点obj", &View_Lobby::快速收益红点obj);
    f.Field("每日福利红点obj", &View_Lobby::每日福利红点obj);
    f.Field("潮汐秘宝红点obj", &View_Lobby::潮汐秘宝红点obj);
    f.Field("首充福利红点obj", &View_Lobby::首充福利红点obj);
    f.Field("首充福利按钮obj", &View_Lobby::首充福利按钮obj);
    f.Field("水族馆展览红点obj", &View_Lobby::水族馆展览红点obj);
    f.Field("btn_Start", &View_Lobby::btn_Start);
    f.Field("btn_Aqua", &View_Lobby::btn_Aqua);
    f.Field("btn_Archive", &View_Lobby::btn_Archive);
    f.Field("btn_Shop", &View_Lobby::btn_Shop);
    f.Field("btn_UserInfo", &View_Lobby::btn_UserInfo);
    f.Field("btn_Map", &View_Lobby::btn_Map);
    f.Field("btn_View14", &View_Lobby::btn_View14);
    f.Field("btn_Gift", &View_Lobby::btn_Gift);
    f.Field("rect_Menu", &View_Lobby::rect_Menu);
    f.Field("btn_Bag", &View_Lobby::btn_Bag);
    f.Field("btn_MenuClose", &View_Lobby::btn_MenuClose);
    f.Field("btn_MenuOpen", &View_Lobby::btn_MenuOpen);
    f.Field("btnSetting", &View_Lobby::btnSetting);
    f.Field("userInfor", &View_Lobby::userInfor);
    f.Field("GiftRoot", &View_Lobby::GiftRoot);
    f.Field("maskBtn", &View_Lobby::maskBtn);
    f.Field("鱼王现世锁Btn", &View_Lobby::鱼王现世锁Btn);
    f.Field("鱼王现世Group", &View_Lobby::鱼王现世Group);
    f.Field("鱼王现世BtnsObj", &View_Lobby::鱼王现世BtnsObj);
    f.Field("新手引导Obj", &View_Lobby::新手引导Obj);
    f.Field("新手引导Txt", &View_Lobby::新手引导Txt);
    f.Field("btn_每日福利", &View_Lobby::btn_每日福利);
    f.Field("btn_水族馆展览", &View_Lobby::btn_水族馆展览);
    f.Field("btn_潮汐秘宝", &View_Lobby::btn_潮汐秘宝);
    f.Field("btn_首充福利", &View_Lobby::btn_首充福利);
    f.Field("btn_快速收益", &View_Lobby::btn_快速收益);
    f.Field("btn_VideoShop", &View_Lobby::btn_VideoShop);
    f.Field("btn_引导跳过", &View_Lobby::btn_引导跳过);
    f.Field("btn_引导对话", &View_Lobby::btn_引导对话);
}

// --- lifecycle ----------------------------------------------------------------------------

void View_Lobby::OnInit() {
    // A button missing from the template is skipped. The connections are collected in clicks_ and
    // stay with the lobby object.
    auto bind = [this](const Ref<Button>& button, std::function<void()> fn) {
        if (Button* b = button.Get()) clicks_.push_back(b->OnClick().AddListener(*this, std::move(fn)));
    };
    auto report = [](const char* property) {
        AnalyzeManager::ReportEvent(AnalyzeManager::EventName::main_click_once, {{property, 1}});
    };

    bind(maskBtn, [this] {
        SetObjectActive(maskBtn, false);
        SDKManager::DismissSKOverlay();
    });
    // This one is a MyBtn, not a Button, so it cannot go through bind.
    if (MyBtn* setting = btnSetting.Get())
        clicks_.push_back(setting->onClick().AddListener(*this, [] {
            if (ViewManager* views = ViewManager::Instance()) views->OpenView<View>(View_Setting::kKey, nullptr, ViewGroup::Default);
        }));
    // The king's button is looked up on the object that carries the CanvasGroup; if there is none,
    // bind skips it.
    if (CanvasGroup* group = 鱼王现世Group.Get())
        bind(Ref<Button>(group->gameObject().GetComponent<Button>()), [this] { 点击鱼王现世(); });
    bind(鱼王现世锁Btn, [] { 弹窗提示(TextOf(k鱼王未解锁), nullptr); });

    if (CanvasGroup* group = 鱼王现世Group.Get()) {
        Transform& t = group->gameObject().GetTransform();
        // One pass lasts 0.5 + 0.1 + 0.2 + 0.1 = 0.9 seconds. The relative turns of +15, -30 and
        // +15 degrees add up to 0, so the swing ends at the angle it began with, and the yoyo
        // brings the scale back from 1.2. It is created paused and started by 设置鱼王现世按钮显示 when the
        // entry is usable.
        _鱼王现世btnSeq = Tweening::NewSequence(*this)
                              .Append(Tweening::DOScale(t, 1.2f, 0.5f))
                              .Append(Tweening::DOLocalRotate(t, {0, 0, 15}, 0.1f).SetRelative())
                              .Append(Tweening::DOLocalRotate(t, {0, 0, -30}, 0.2f).SetRelative())
                              .Append(Tweening::DOLocalRotate(t, {0, 0, 15}, 0.1f).SetRelative())
                              .SetLoops(-1, Tweening::LoopType::Yoyo)
                              .Pause();
    }

    // What the component's start binds in the design, bound once here with the rest.
    bind(btn_Start, [this] { StartGame(); });
    bind(btn_Aqua, [this, report] {
        RunAction("Open_View_Aqua");
        report(AnalyzeManager::Property::main_aquarium);
    });
    bind(btn_Archive, [this, report] {
        RunAction("Open_View_Archive");
        report(AnalyzeManager::Property::main_handbook);
    });
    // The start, shop and map buttons go through methods because these also close the guide's
    // pointer before leaving.
    bind(btn_Shop, [this] { Open_View_Shop(); });
    bind(btn_UserInfo, [this, report] {
        RunAction("Open_View_UserInfo");
        report(AnalyzeManager::Property::main_information);
    });
    bind(btn_Map, [this, report] {
        Open_View_SelectMap();
        report(AnalyzeManager::Property::main_fishing_ground);
    });
    bind(btn_View14, [this] { RunAction("Open_View_14+"); });
    bind(btn_Gift, [this] {
        Open_View_CoinShop(ShopConfig::Product_Type_All::Gift);
        AnalyzeManager::ReportEvent(AnalyzeManager::EventName::ad_push, {{AnalyzeManager::Property::special_gift, 1}});
    });
    bind(btn_Bag, [this, report] {
        RunAction("Open_View_Bag");
        report(AnalyzeManager::Property::main_knapsack);
    });
    bind(btn_MenuClose, [this] { OnBtnMenuCloseClick(); });
    bind(btn_MenuOpen, [this] { OnBtnMenuOpenClick(); });
    bind(btn_每日福利, [this] { 开启每日福利面板(); });
    bind(btn_水族馆展览, [this] { 开启水族馆展览面板(); });
    bind(btn_潮汐秘宝, [this] { 开启潮汐秘宝抽奖(); });
    bind(btn_首充福利, [this] { 开启首充福利(); });
    bind(btn_快速收益, [this] { 获取3小时离线收益(); });
    bind(btn_VideoShop, [this] { Open_VideoShop(); });
    bind(btn_引导跳过, [this] { 当引导跳过了(); });
    bind(btn_引导对话, [this] { 引导对话点击了(); });
    // The menu begins unfolded, so the button that folds it is the one on show.
    SetObjectActive(btn_MenuClose, true);
    SetObjectActive(btn_MenuOpen, false);
    SetObjectActive(btn_Gift, KVConfig::Instance().ShowGiftAndShop());

    if (UserInfor* bar = userInfor.Get())
        bar->Init(*this, [this](ShopConfig::Product_Type_All type) { Open_View_CoinShop(type); }, nullptr, "");
    // Called from OnInit and not from OnOpen, and after the top bar is set up, since the reward is
    // opened with that bar.
    计算离线收益金币();
}

void View_Lobby::OnEnable() {
    View::OnEnable();
    // Clears a pointer left from an earlier showing before deciding whether a new one is due.
    CancelGuideClick();
    NewcomerGuide& guide = NewcomerGuide::Instance();
    UserData& user = UserData::Instance();
    Ref<View_Lobby> self(this);
    if (guide.IsNeedGuide()) {
        // The steps are chained: step 2 begins when step 1 reports back, and the pointer to the
        // start button appears after step 2.
        guide.TouristGameNew(1, [self] {
            NewcomerGuide::Instance().TouristGameNew(2, [self] {
                // Read again inside the callback, because the player may have finished or skipped
                // steps while the guide ran. The pointer needs step 2 done, step 17 still open and
                // the guide not skipped.
                UserData& u = UserData::Instance();
                View_Lobby* lobby = self.Get();
                if (!lobby || !u.IsTouristInfoCompleteNew(2) || u.IsTouristInfoCompleteNew(17) || u.跳过新手引导()) return;
                if (Button* start = lobby->btn_Start.Get()) {
                    lobby->SetGuideDrawnAbove(start, true);
                    lobby->ShowGuideClick(RectTransform::Of(start->gameObject()), {0, -1}, 1.5f);
                }
            });
        });
    }
    // The shop is pointed at in the stretch where step 20 is done and step 22 is not. It is tested
    // apart from the branch above, so it does not depend on IsNeedGuide.
    if (!user.跳过新手引导() && user.IsTouristInfoCompleteNew(20) && !user.IsTouristInfoCompleteNew(22))
        if (Button* shop = btn_Shop.Get()) {
            SetGuideDrawnAbove(shop, true);
            ShowGuideClick(RectTransform::Of(shop->gameObject()), {0, -1}, 1);
        }
}

void View_Lobby::OnOpen() {
    UserData& user = UserData::Instance();
    if (Text* t = 地点显示txt.Get()) {
        const Table_Map* map = Resources::Instance().GetMapTableFromId(user.MapId());
        // A map id without a table row clears the label, so no earlier place name stays behind.
        t->SetText(map ? LocalizationManager::Instance().GetStrByIdNew(map->name) : "");
    }
    // The dots are asked for on each opening, since other screens may have changed what there is
    // to collect.
    SetActive(每日福利红点obj, RedDots::每日福利());
    SetActive(潮汐秘宝红点obj, RedDots::潮汐秘宝());
    SetActive(首充福利红点obj, RedDots::新手福利());
    SetActive(首充福利按钮obj, RedDots::首充福利按钮());
    SetActive(水族馆展览红点obj, RedDots::水族馆展览());
    设置鱼王现世按钮显示();
    SetObjectActive(maskBtn, false);
    RunFlags& flags = RunFlags::Instance();
    // A request left by another screen to open the daily panel. It is cleared once served, or each
    // later opening would show the panel again.
    if (flags.Lobby开启每日福利) {
        开启每日福利面板();
        flags.Lobby开启每日福利 = false;
    }
    SetActive(快速收益红点obj, user.快速收益可领次数() > 0);
    InventoryInitShow();
    StartRoutine([this] { return Opening(); });
    AnalyzeManager::微信事件上报(SDKManager::PlacementId(k快速收益入口Id), AnalyzeManager::PlacementShown, 1);
}

// Puts the loading mask over the lobby, waits the settling time and lifts it. OnClose takes over
// the lifting if the lobby closes in between.
Task<> View_Lobby::Opening() {
    ViewManager* views = ViewManager::Instance();
    if (!views) co_return;
    // Set before the wait, so a close while the mask is still opening also knows that it has to be
    // removed.
    maskUp_ = true;
    co_await views->OpenViewAsync<View>("View_GlobalMask", ViewGroup::Top, View_GlobalMaskLoading{});
    co_await Delay(kSettleMaskMs);
    maskUp_ = false;
    // The manager is fetched anew, as the pointer from before the waits may no longer hold.
    if (ViewManager* v = ViewManager::Instance()) v->CloseView("View_GlobalMask");
}

void View_Lobby::OnClose() {
    // A close within the settling time ends the routine that would lift the mask.
    if (maskUp_)
        if (ViewManager* views = ViewManager::Instance()) views->CloseView("View_GlobalMask");
    maskUp_ = false;
    // The start of the absence that 计算离线收益金币 measures.
    UserData::Instance().Set上次离线的时间(UtcNow());
}

// --- buttons ------------------------------------------------------------------------------

void View_Lobby::StartGame() {
    // The pointer is closed first, so it is not left over the screen that opens next.
    CancelGuideClick();
    RunAction("StartGame");
}

void View_Lobby::Open_View_Shop() {
    CancelGuideClick();
    RunAction("Open_View_Shop");
}

void View_Lobby::Open_View_SelectMap() {
    CancelGuideClick();
    RunAction("Open_View_SelectMap");
}

void View_Lobby::Open_VideoShop() { RunAction("Open_View_VideoShop"); }

void View_Lobby::Open_View_CoinShop(ShopConfig::Product_Type_All type) { RunAction("Open_View_CoinShop", type); }

void View_Lobby::开启每日福利面板() {
    ViewManager* views = ViewManager::Instance();
    if (!views) return;
    // The panel receives the red dot and the top bar along with its opening, so it can reach both
    // without knowing the lobby.
    View_每日福利Data data{每日福利红点obj, Ref<IUserInfor>(userInfor.Get())};
    views->OpenView<View>("View_每日福利", nullptr, ViewGroup::Default, std::move(data));
}

void View_Lobby::开启水族馆展览面板() {
    ViewManager* views = ViewManager::Instance();
    if (!views) return;
    View_水族馆展览Data data{水族馆展览红点obj, Ref<IUserInfor>(userInfor.Get())};
    views->OpenView<View>("View_水族馆展览", nullptr, ViewGroup::Default, std::move(data));
}

void View_Lobby::开启潮汐秘宝抽奖() { RunAction("开启潮汐秘宝View", 潮汐秘宝红点obj); }

void View_Lobby::开启首充福利() { RunAction("开启首充福利View", 首充福利红点obj); }

// Hides the dialogue and records the choice. OnEnable tests the same flag before it places either
// pointer.
void View_Lobby::当引导跳过了() {
    SetActive(新手引导Obj, false);
    UserData::Instance().Set跳过新手引导(true);
}

void View_Lobby::弹窗提示(const std::string& text, std::function<void()> action) {
    ViewManager* views = ViewManager::Instance();
    if (!views) return;
    // The text and action are captured by value, because the popup may be filled in after this
    // call has returned.
    views->OpenView<View_Popup>("View_Popup_Single", [text, action](View_Popup* popup) {
        if (!popup) return;
        popup->SetText("text_Title", TextOf(kTitle));
        popup->SetText("text_Word", text);
        popup->SetButtonLabel("button_Middle", TextOf(kConfirm));
        Ref<View_Popup> shown(popup);
        popup->SetButtonAction("button_Middle", [shown, action] {
            // An empty action is allowed and makes this a plain message. The action runs before
            // the popup closes, the reverse of the quick earnings popup.
            if (action) action();
            if (View_Popup* p = shown.Get()) p->Close();
        });
    }, ViewGroup::Default);
}

// --- earnings -----------------------------------------------------------------------------

int64_t View_Lobby::水族馆售价总和() {
    // Summed in 64 bits, so a full aquarium of expensive fish does not overflow. Empty places add
    // nothing.
    int64_t sum = 0;
    for (const auto& [area, fish] : UserData::Instance().水族馆鱼Dic)
        for (const UserData::AquariumFish& f : fish)
            if (f) sum += f->售卖金币;
    return sum;
}

// An hour earns one hundredth of the fish's total price, on top of a fixed 500. Fish worth 10,000
// over 3 hours give 3 × 100 + 500 = 800; an empty aquarium gives 500.
int32_t View_Lobby::收益金币(double hours, int64_t sum) {
    const float coins = static_cast<float>(hours) * (static_cast<float>(sum) * 0.01f) + 500.f;
    // As a float the largest int rounds up to 2^31, so >= stops the first value that would not
    // fit. The cast below would be undefined for it, and for infinity or NaN.
    if (!std::isfinite(coins) || coins >= static_cast<float>(std::numeric_limits<int32_t>::max())) {
        Log::Warning(Str("View_Lobby: earnings out of range (", sum, " over ", hours, " h); capped"));
        return std::numeric_limits<int32_t>::max();
    }
    return static_cast<int32_t>(coins);  // toward zero
}

// Pays for the time since the stored leaving time, provided it exceeds the shortest span, and then
// moves that time forward.
void View_Lobby::计算离线收益金币() {
    UserData& user = UserData::Instance();
    const DateTime now = UtcNow();
    const TimeSpan elapsed = now - user.上次离线的时间();
    // An absence of exactly the limit pays nothing. Leaving here does not touch the stored time.
    if (elapsed.TotalMinutes() <= k离线收益最短分钟) return;
    // The cap limits the hours that are paid; the reward screen is still given the full elapsed
    // time. The lower bound keeps a clock set back from producing negative hours.
    const double hours = std::clamp(elapsed.TotalHours(), 0.0, k离线收益最长小时);
    const int32_t coins = 收益金币(hours, 水族馆售价总和());
    RewardCollect::Open(RewardCollect::k离线收益, userInfor.Get(), elapsed, coins, 0, 0, 0, true);
    // Without this a lobby object created later could be paid for the same absence again.
    user.Set上次离线的时间(now);
}

// Offers the quick earnings in a popup whose button leads to a video. Nothing is used up here: the
// count falls in 领取快速收益 once the video has been watched.
void View_Lobby::获取3小时离线收益() {
    const int32_t n = UserData::Instance().快速收益可领次数();
    if (n <= 0) {
        弹窗提示(TextOf(k快速收益已用完), nullptr);
        return;
    }
    // Reported after the check, so taps with no claims left are not counted.
    AnalyzeManager::微信事件上报(SDKManager::PlacementId(k快速收益入口Id), AnalyzeManager::PlacementClicked, 1);
    ViewManager* views = ViewManager::Instance();
    if (!views) return;
    Ref<View_Lobby> self(this);
    // Uses the same popup key as plain messages, so the icon and the label shift added here are
    // taken back when it closes.
    views->OpenView<View_Popup>("View_Popup_Single", [self, n](View_Popup* popup) {
        View_Lobby* lobby = self.Get();
        if (!popup || !lobby) return;
        popup->SetGameObjectActive("button_Middle/video", true);
        std::string word = TextOf(k快速收益说明);
        // Replaces the three characters of "{0}" with the claims left. A text without the mark is
        // shown unchanged.
        if (size_t at = word.find("{0}"); at != std::string::npos) word.replace(at, 3, Str(n));
        popup->SetText("text_Title", TextOf(kTitle));
        popup->SetText("text_Word", word);
        popup->SetButtonLabel("button_Middle", TextOf(k领取));
        GameObject* label = popup->gameObject().Find("Pad/button_Middle/text");
        // The shift is added to the present position and subtracted again on close. The two must
        // stay equal, or the label would drift with each use of the same popup.
        if (label) label->GetTransform().SetPosition(label->GetTransform().Position() + Vector3{kLabelShift, 0, 0});
        Ref<View_Popup> shown(popup);
        // Closed first: an answer that comes at once shows its message over it, not under.
        popup->SetButtonAction("button_Middle", [shown, self] {
            if (View_Popup* p = shown.Get()) p->Close();
            if (View_Lobby* l = self.Get()) l->领取快速收益();
        });
        Ref<GameObject> labelRef(label);
        // Tied to closing and not to the button, so the banner and the changed label are undone
        // however the popup is closed.
        lobby->quickClose_ = popup->SetCloseAction(*lobby, [shown, labelRef] {
            SDKManager::CloseBanner();
            if (GameObject* l = labelRef.Get())
                l->GetTransform().SetPosition(l->GetTransform().Position() - Vector3{kLabelShift, 0, 0});
            if (View_Popup* p = shown.Get()) p->SetGameObjectActive("button_Middle/video", false);
        });
        SDKManager::ShowBanner(SDKManager::PlacementId(k快速收益BannerId));
        AnalyzeManager::微信事件上报(SDKManager::PlacementId(k快速收益视频Id), AnalyzeManager::PlacementShown, 1);
    }, ViewGroup::Default);
}

// Asks for the rewarded video and pays in its callback. A video that was not watched to the end,
// or one that is unavailable, brings a message and leaves the count as it was.
void View_Lobby::领取快速收益() {
    const std::string id = SDKManager::PlacementId(k快速收益视频Id);
    Ref<View_Lobby> self(this);
    SDKManager::ShowRewardedVideo(
        id,
        [self](bool watched) {
            if (!watched) {
                弹窗提示(TextOf(kVideoFailed), nullptr);
                return;
            }
            UserData& user = UserData::Instance();
            // Read again now that the video is over, not taken from the popup, and kept from going
            // below 0.
            const int32_t left = std::max(0, user.快速收益可领次数() - 1);
            user.Set快速收益可领次数(left);
            View_Lobby* lobby = self.Get();
            // The lobby may have gone during the video. The dot is then left alone, while the
            // coins are still worked out and the reward opened without a top bar.
            if (lobby && left <= 0) SetActive(lobby->快速收益红点obj, false);
            const int32_t coins = 收益金币(k快速收益小时, 水族馆售价总和());
            RewardCollect::Open(RewardCollect::k离线收益, lobby ? lobby->userInfor.Get() : nullptr,
                                TimeSpan::FromHours(k快速收益小时), coins, 0, 0, 0, false);
        },
        [] { 弹窗提示(TextOf(kNoVideo), nullptr); });
    AnalyzeManager::微信事件上报(id, AnalyzeManager::PlacementClicked, 1);
}

// --- fish king ----------------------------------------------------------------------------

bool View_Lobby::鱼王渔场有鱼王() {
    const auto& grounds = Resources::Instance().渔场_鱼库dic();
    // A ground missing from the table counts as having no king.
    auto it = grounds.find(k鱼王渔场);
    if (it == grounds.end()) return false;
    return std::any_of(it->second.begin(), it->second.end(),
                       [](const Table_鱼* f) { return f && f->ID >= 3000 && f->ID <= 3999; });
}

// The entry is shown while no king has been caught and the king's ground has one in its table. The
// level then decides between the lock and the usable button.
void View_Lobby::设置鱼王现世按钮显示() {
    UserData& user = UserData::Instance();
    const int32_t level = user.Level();
    const int32_t kings = user.抓获稀有鱼王次数();
    const bool hasKing = 鱼王渔场有鱼王();
    if (!hasKing) Log::Warning(Str("View_Lobby: ground ", k鱼王渔场, " has no fish king 3000-3999; the king's entry is hidden"));
    SetActive(鱼王现世BtnsObj, kings == 0 && hasKing);
    if (CanvasGroup* group = 鱼王现世Group.Get()) group->SetInteractable(level >= k鱼王解锁等级);
    // Drops the mark of an earlier start through the king's entry, so an ordinary start from the
    // lobby is not taken for one.
    RunFlags::Instance().Lobby鱼王现世 = false;
    SetObjectActive(鱼王现世锁Btn, level < k鱼王解锁等级);
    // Played from the beginning when the entry is both shown and unlocked. The sequence is empty
    // if the template had no group to animate.
    if (level >= k鱼王解锁等级 && kings == 0 && hasKing && _鱼王现世btnSeq) _鱼王现世btnSeq.Restart();
}

void View_Lobby::点击鱼王现世() {
    Ref<View_Lobby> self(this);
    // The rest runs when the player confirms, by which time the lobby has to be looked up again.
    弹窗提示(TextOf(k鱼王现世), [self] {
        View_Lobby* lobby = self.Get();
        if (!lobby) return;
        SetActive(lobby->鱼王现世BtnsObj, false);
        if (CanvasGroup* group = lobby->鱼王现世Group.Get()) group->SetInteractable(false);
        // The flag and the map are set before "StartGame" runs, so whatever answers that action
        // finds both in place.
        RunFlags::Instance().Lobby鱼王现世 = true;
        UserData::Instance().SetMapId(k鱼王渔场);
        lobby->RunAction("StartGame");
    });
}

// --- dialogue guide -----------------------------------------------------------------------

Task<> View_Lobby::引导对话打字机效果(std::string key, float seconds) {
    Text* text = 新手引导Txt.Get();
    if (text) text->SetText("");
    const auto& lines = Resources::Instance().引导对话dic();
    auto it = lines.find(key);
    // A missing line is shown as empty and still moves the dialogue on, so a gap in the table does
    // not hold the guide up.
    if (it == lines.end()) Log::Warning("View_Lobby: no guide line " + key);
    const std::string line = it != lines.end() ? it->second : "";
    // Counted in characters, not bytes: a Chinese character takes several bytes in UTF-8 and must
    // not be cut in two.
    const size_t count = Utf8Count(line);
    // 20 characters over 1 second give a rate of 20, so after 0.25 seconds 5 are shown. Zero or
    // negative seconds skip the loop and show the line at once.
    const float rate = seconds > 0 ? static_cast<float>(count) / seconds : 0;
    对话显示中_ = true;
    float timer = 0;
    // Ends when the time is up or when a tap clears 对话显示中_.
    while (seconds > 0 && timer < seconds && 对话显示中_) {
        co_await NextFrame();
        timer += Time::DeltaTime();
        if (Text* t = 新手引导Txt.Get()) t->SetText(Utf8Prefix(line, static_cast<size_t>(timer * rate)));
    }
    对话显示中_ = false;
    // Sets the full line whichever way the loop ended, as its last frame may have shown only part
    // of it.
    if (Text* t = 新手引导Txt.Get()) t->SetText(line);
    // Moved on after the line is complete, so the next tap picks the line that follows.
    ++引导index_;
}

void View_Lobby::引导对话点击了() {
    if (对话显示中_) {
        // A tap during typing only finishes the current line: the loop sees the flag on its next
        // frame. Another tap is needed to go on.
        对话显示中_ = false;
        return;
    }
    // The index tells how far the dialogue has come: at 1 a tap types the second line, at 2 the
    // third with the start button raised, at 3 it lowers the button, records the guide as done and
    // hides the dialogue. Other values do nothing.
    switch (引导index_) {
        case 1: StartRoutine([this] { return 引导对话打字机效果("大厅_引导对话2", 1.f); }); break;
        case 2:
            SetGuideDrawnAbove(btn_Start.Get(), true);
            StartRoutine([this] { return 引导对话打字机效果("大厅_引导对话3", 0.5f); });
            break;
        case 3:
            SetGuideDrawnAbove(btn_Start.Get(), false);
            UserData::Instance().Set大厅引导完成(true);
            SetActive(新手引导Obj, false);
            break;
        default: break;
    }
}

void View_Lobby::SetGuideDrawnAbove(Button* button, bool above) {
    if (!button) return;
    Canvas* canvas = button->gameObject().GetComponent<Canvas>();
    // A canvas is added the first time the button is raised and stays on it afterwards. Lowering a
    // button that has none needs no work.
    if (!canvas && above) canvas = button->gameObject().AddComponent<Canvas>();
    if (canvas) canvas->SetOverrideSorting(above);
}

void View_Lobby::ShowGuideClick(RectTransform& targetRect, Vector2Int dir, float arrowScale) {
    ViewManager* views = ViewManager::Instance();
    if (!views) return;
    // The callback calls a static method and captures nothing, so the pointer can outlive this
    // lobby. The target is passed as a reference object, not as a bare address.
    ViewClickGuideData data{[] { View_Lobby::CancelGuideClick(); }, Ref<RectTransform>(&targetRect), dir, false, arrowScale};
    // Not awaited: the caller goes on while the pointer opens.
    views->OpenViewAsync<ViewClickGuide>("ViewClickGuide", ViewGroup::Default, std::move(data)).Forget();
}

void View_Lobby::CancelGuideClick() {
    if (ViewManager* views = ViewManager::Instance()) views->CloseView("ViewClickGuide");
}

// --- menu ---------------------------------------------------------------------------------

void View_Lobby::InventoryInitShow() {
    if (RectTransform* menu = rect_Menu.Get()) {
        // A slide still running is stopped before the position is written. Only x returns to 0;
        // the height stays as it stands.
        menuMove_.Kill();
        menu->SetAnchoredPosition({0, menu->AnchoredPosition().y});
    }
}

// The two buttons change places at once, while the menu takes kMenuSeconds to slide to its hidden
// height.
void View_Lobby::OnBtnMenuCloseClick() {
    SetObjectActive(btn_MenuClose, false);
    SetObjectActive(btn_MenuOpen, true);
    if (RectTransform* menu = rect_Menu.Get()) {
        // Two slides at once would both write the height. After the stop the new one continues
        // from wherever the menu stands.
        menuMove_.Kill();
        menuMove_ = Tweening::DOAnchorPosY(*menu, kMenuHiddenY, kMenuSeconds);
    }
}

void View_Lobby::OnBtnMenuOpenClick() {
    SetObjectActive(btn_MenuClose, true);
    SetObjectActive(btn_MenuOpen, false);
    if (RectTransform* menu = rect_Menu.Get()) {
        menuMove_.Kill();
        // Height 0 is the unfolded position, the counterpart of kMenuHiddenY.
        menuMove_ = Tweening::DOAnchorPosY(*menu, 0, kMenuSeconds);
    }
}
