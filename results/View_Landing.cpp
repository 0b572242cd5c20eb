/*
 * Shows a landed fish and lets the player sell or keep it. OnOpen resets the state of one opening
 * and then works in a fixed order: the shop right is settled first because the sale buttons depend
 * on it, and the sale buttons come before the entry because the entry reads whether a video sale
 * was offered. The entry's end, its skip and an early close meet in 入场结束, which hands the catch
 * over once. Choices leave through the callbacks in data_, and sold_ and opening_ keep repeated
 * presses and late video answers from selling again or selling the wrong fish.
 */
#include "results/View_Landing.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <utility>

#include "data/Config.h"
#include "data/UserData.h"
#include "engine/Engine.h"
#include "engine/assets/Fields.h"
#include "engine/base/Log.h"
#include "engine/base/Str.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/WallClock.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "platform/AnalyzeManager.h"
#include "platform/IOS_SDK.h"
#include "platform/SDKManager.h"
#include "results/Settlement_鱼标签.h"
#include "results/弹窗提示.h"
#include "results/水族馆扩展格Panel.h"
#include "results/限时商店弹窗.h"
#include "results/限时商店按钮.h"
#include "trip/Entity_Fish.h"
#include "trip/TripGame.h"
#include "ui/guide/NewcomerGuide.h"
#include "ui/view/IUserInfor.h"
#include "ui/view/ViewManager.h"
#include "ui/widgets/MyBtn.h"
#include "ui/widgets/WidgetFields.h"

using namespace engine;
using namespace ResultPopup;
using wrn::Assets::Scripts::View::ViewManager;

namespace {

// Texts of the language table.
constexpr int32_t k出售 = 43520, k3倍出售 = 44601, k5倍出售 = 44602, k7倍出售 = 44604, k剩余次数 = 44605;
constexpr int32_t k金币不足 = 44606, k格子已达上限 = 44607, k扩展成功 = 44608;
constexpr int32_t kGuideLastStep = 23;
constexpr const char* kClickGuide = "ViewClickGuide";

// In anchored units: the slide-ins start this far right of their resting places.
constexpr float kSlideFrom = 300, kSlideSeconds = 0.5f;
constexpr float kRecordFrom = 77;

// Replaces just the first "{0}"; a text without one comes back unchanged. With a text "left {0}"
// and the value "3" the result is "left 3".
std::string Replace0(std::string text, const std::string& value) {
    if (size_t at = text.find("{0}"); at != std::string::npos) text.replace(at, 3, value);
    return text;
}

// The rounding is done before printing because "%.1f" alone commonly turns an exact 1.25 into 1.2.
// Here 1.25 becomes 12.5, then 13, then 1.3.
std::string OneDecimal(float value, const char* unit) {
    if (!std::isfinite(value)) {
        Log::Warning(Str("View_Landing: a catch ", unit, " that is not finite; 0 shown"));
        value = 0;
    }
    // Halves round away from zero, as the game's number format does (1.25 shows 1.3).
    const double rounded = std::round(static_cast<double>(value) * 10.0) / 10.0;
    // Large enough for the largest finite float: sign, 39 digits, point, one decimal, space, a
    // two-letter unit and the terminator take 46 bytes. A longer unit would need the size checked
    // again.
    char text[48];
    std::snprintf(text, sizeof text, "%.1f %s", rounded, unit);
    return text;
}

// This and the two helpers below do nothing on an empty reference, so a template that lacks a
// widget still opens.
void SetActive(const Ref<GameObject>& g, bool on) {
    if (GameObject* o = g.Get()) o->SetActive(on);
}

void SetInteractable(const Ref<MyBtn>& b, bool on) {
    if (MyBtn* btn = b.Get()) on ? btn->Enable() : btn->Disable();
}

void SetActive(const Ref<MyBtn>& b, bool on) {
    if (MyBtn* btn = b.Get()) btn->gameObject().SetActive(on);
}

}  // namespace

// Binds template field names to members. The strings are the keys, so renaming a member leaves the
// template alone, as with 限时商店弹窗, whose member carries a trailing underscore.
void View_Landing::Declare(FieldsOf<View_Landing>& f) {
    f.Field("评分星级cav", &View_Landing::评分星级cav);
    f.Field("长度cav", &View_Landing::长度cav);
    f.Field("重量cav", &View_Landing::重量cav);
    f.Field("售卖金币cav", &View_Landing::售卖金币cav);
    f.Field("获得经验cav", &View_Landing::获得经验cav);
    f.Field("出售按钮cav", &View_Landing::出售按钮cav);
    f.Field("收藏按钮cav", &View_Landing::收藏按钮cav);
    f.Field("限时商店", &View_Landing::限时商店);
    f.Field("限时商店弹窗", &View_Landing::限时商店弹窗_);
    f.Field("btn_看广告5倍出售", &View_Landing::btn_看广告5倍出售);
    f.Field("鱼标签显示", &View_Landing::鱼标签显示);
    f.Field("广告5倍出售按钮txt", &View_Landing::广告5倍出售按钮txt);
    f.Field("黄金出售剩余obj", &View_Landing::黄金出售剩余obj);
    f.Field("黄金出售剩余txt", &View_Landing::黄金出售剩余txt);
    f.Field("出售按钮txt", &View_Landing::出售按钮txt);
    f.Field("btn_Next", &View_Landing::btn_Next);
    f.Field("userInfor", &View_Landing::userInfor);
    f.Field("btnEndAction", &View_Landing::btnEndAction);
    f.Field("New_Obj", &View_Landing::New_Obj);
    f.Field("Boss_Obj", &View_Landing::Boss_Obj);
    f.Field("Big_Obj", &View_Landing::Big_Obj);
    f.Field("Special_Obj", &View_Landing::Special_Obj);
    f.Field("Record_Obj", &View_Landing::Record_Obj);
    widgets::NameListField(f, "recordSprites", &View_Landing::recordSprites);
    f.Field("鱼名txt", &View_Landing::鱼名txt);
    f.Field("长度txt", &View_Landing::长度txt);
    f.Field("重量txt", &View_Landing::重量txt);
    f.Field("售卖金币txt", &View_Landing::售卖金币txt);
    f.Field("获得经验txt", &View_Landing::获得经验txt);
    f.Field("钻石txt", &View_Landing::钻石txt);
    f.Field("评分img", &View_Landing::评分img);
    f.Field("获得trs", &View_Landing::获得trs);
    f.Field("钻石obj", &View_Landing::钻石obj);
    f.Field("btnSaleTrans", &View_Landing::btnSaleTrans);
    f.Field("btnAquaTrans", &View_Landing::btnAquaTrans);
    f.Field("textShow", &View_Landing::textShow);
    f.Field("bottom", &View_Landing::bottom);
    f.Field("已拥有obj", &View_Landing::已拥有obj);
    f.Field("未拥有obj", &View_Landing::未拥有obj);
    f.Field("新记录trs", &View_Landing::新记录trs);
    f.Field("扩展格Panel", &View_Landing::扩展格Panel);
    f.Field("waterFade", &View_Landing::waterFade);
}

// --- texts ------------------------------------------------------------------------------

std::string View_Landing::重量Str(float grams) { return OneDecimal(grams / 1000.0f, "KG"); }
std::string View_Landing::长度Str(float centimetres) { return OneDecimal(centimetres, "CM"); }

// The result points into the given list, so it is valid only while that list is left unchanged; an
// empty list gives null. A negative grade takes the first stamp, and with nine stamps grade 9 is
// clamped to index 8.
const std::string* View_Landing::评分Sprite(const std::vector<std::string>& sprites, int32_t grade) {
    if (sprites.empty()) return nullptr;
    // 3000 points and more make index 9, one past the last named grade: it has its own stamp
    // when the template gives ten, else the last one.
    const size_t at = grade < 0 ? 0 : std::min(static_cast<size_t>(grade), sprites.size() - 1);
    return &sprites[at];
}

void View_Landing::SetLabel(const Ref<Text>& text, int32_t id) {
    if (Text* t = text.Get()) t->SetText(TextOf(id));
}

// --- life -------------------------------------------------------------------------------

void View_Landing::OnInit() {
    // Resting places are read once here, before an entry has moved anything. Read at opening
    // instead, they could be positions caught in mid-slide, and the widgets would drift from one
    // opening to the next.
    if (Text* t = textShow.Get()) textShowPosi = RectTransform::Of(t->gameObject()).AnchoredPosition();
    // The order here must match the array in PlayUIAnima: restPos_[i] belongs to the widget at the
    // same index there.
    const Ref<RectTransform> slid[4] = {
        鱼名txt ? Ref<RectTransform>(&RectTransform::Of(鱼名txt->gameObject())) : Ref<RectTransform>(),
        重量txt ? Ref<RectTransform>(&RectTransform::Of(重量txt->gameObject())) : Ref<RectTransform>(),
        长度txt ? Ref<RectTransform>(&RectTransform::Of(长度txt->gameObject())) : Ref<RectTransform>(),
        获得trs};
    for (size_t i = 0; i < restPos_.size(); ++i)
        if (RectTransform* r = slid[i].Get()) restPos_[i] = r->AnchoredPosition();
    if (IUserInfor* bar = userInfor.Get()) {
        Ref<View_Landing> self(this);
        bar->Init(*this,
                  [self](ShopConfig::Product_Type_All type) {
                      // data_ is read when the shop is asked for, not when the bar is set up, so
                      // the callback of the current opening is the one that runs.
                      if (View_Landing* v = self.Get(); v && v->data_.openCoinShop) v->data_.openCoinShop(type);
                  },
                  nullptr, TextOf(kSubTitle));
    }
    // These handlers are connected once and serve every opening. The sale button is not among
    // them: what it does depends on the opening, so 设置出售按钮 connects it anew.
    if (MyBtn* b = btnAquaTrans.Get()) aquaClicked_ = b->onClick().AddListener(*this, [this] { Aqua(); });
    if (MyBtn* b = btn_Next.Get()) nextClicked_ = b->onClick().AddListener(*this, [this] { GuideNext(); });
    if (MyBtn* b = btn_看广告5倍出售.Get())
        videoClicked_ = b->onClick().AddListener(*this, [this] { 看广告5倍出售(); });
    if (Button* b = btnEndAction.Get())
        skipClicked_ = b->OnClick().AddListener(*this, [this] {
            // Disabled before the entry is ended, so a second press cannot come in while the
            // tweens are being completed.
            if (Button* skip = btnEndAction.Get()) skip->SetInteractable(false);
            EndAnima();
        });
    if (限时商店按钮* shop = 限时商店.Get())
        if (Button* b = shop->btn.Get())
            shopClicked_ = b->OnClick().AddListener(*this, [this] {
                if (限时商店弹窗* popup = 限时商店弹窗_.Get()) popup->打开弹窗();
            });
}

void View_Landing::OnOpen() {
    // Raised before anything else, so that a video answer or an entry end belonging to an earlier
    // opening no longer matches.
    ++opening_;
    // Drops the tweens of an earlier entry without completing them, so their end positions are not
    // applied over this opening's layout.
    KillEntry(false);
    // If there is no fish and OnOpen returns early, this also keeps OnClose from handing over a
    // catch that does not exist.
    animaCalled_ = true;  // until this opening's entry runs
    sold_ = false;
    _显示看广告5倍出售按钮 = false;
    _限时商店叠加2倍出售 = false;
    新记录_ = false;
    // 1. Layers down; this opening's record and fish. Popups of an earlier landing are gone.
    for (int i = 0; i < static_cast<int>(Layer::Count); ++i) SetLayer(static_cast<Layer>(i), false);
    if (水族馆扩展格Panel* panel = 扩展格Panel.Get()) panel->gameObject().SetActive(false);
    if (限时商店弹窗* popup = 限时商店弹窗_.Get()) popup->gameObject().SetActive(false);
    const View_LandingData* d = OpenData<View_LandingData>();
    // Opening without data replaces the old copy with an empty one, so no callback of the previous
    // landing stays reachable.
    data_ = d ? *d : View_LandingData{};
    Entity_Fish* fish = data_.fish.Get();
    if (!fish) {
        // Nothing to sell or keep: the buttons stay dead rather than call into nothing.
        Log::Error(d ? "View_Landing: opened without a landed fish" : "View_Landing: opened without its data");
        ChangeAllButtonState(false);
        SetInteractable(btn_看广告5倍出售, false);
        return;
    }

    // 2. Buttons, unless the newcomer guide still holds them back.
    ChangeAllButtonState(true);
    NewcomerGuide& guide = NewcomerGuide::Instance();
    // The guide holds the buttons while it is needed, is not skipped and has not completed its
    // last step. Sale and keep are then hidden and the next button takes their place; otherwise it
    // is the reverse.
    const bool guideHolds = guide.IsNeedGuide() && UserData::Instance().Skip() != 1 &&
                            !guide.CurrentFacts().complete(kGuideLastStep);
    SetActive(btnSaleTrans, !guideHolds);
    SetActive(btnAquaTrans, !guideHolds);
    SetActive(btn_Next, guideHolds);

    // 3. Golden-catch uses; the video sale and the shop start hidden.
    const int32_t golden = UserData::Instance().黄金渔获次数();
    if (限时商店按钮* shop = 限时商店.Get()) shop->gameObject().SetActive(false);
    SetActive(btn_看广告5倍出售, false);
    SetActive(黄金出售剩余obj, golden > 0);

    // 4. The shop right must outlast the next 10 s to count.
    const DateTime now = Engine::Current()->GetWallClock().UtcNow();
    // Negative once the right has run out, so an expired right fails the comparison below too. The
    // comparison is strict: exactly the margin left does not count.
    const TimeSpan left = UserData::Instance().限时商店两倍结束时间() - now;
    _限时商店叠加2倍出售 = left > TimeSpan::FromSeconds(kBonusMarginSeconds);
    if (_限时商店叠加2倍出售)
        if (限时商店按钮* shop = 限时商店.Get()) shop->显示(false);
    Log::Info(Str("限时商店叠加10倍出售:", _限时商店叠加2倍出售 ? "True" : "False"));

    // 5. Sale buttons.
    设置出售按钮(*fish);

    // 6. The shop's offer: it decides an offer, so it draws from the play stream.
    if (!_限时商店叠加2倍出售 && Random::Play().Range(0, 100) < kOfferPercent)
        if (限时商店按钮* shop = 限时商店.Get()) shop->显示(true);

    // 7, 8. Water; the guide text hidden; the overlay follows the trip's water event too.
    ShowWater(true, false);
    if (Text* t = textShow.Get()) t->gameObject().SetActive(false);
    if (IScreenWaterEvent* water = data_.screenWsaterInvoker) {
        // The earlier handler is saved on the first join only. If the screen opened again without
        // closing, a second save would store this screen's own handler, and the chain would no
        // longer lead back to the trip's one.
        if (!waterJoined_) waterBefore_ = water->GetScreenWaterEvent();
        waterJoined_ = true;
        Ref<View_Landing> self(this);
        // The trip's handler runs first, then this overlay, so joining the event takes nothing
        // away from whoever listened before.
        water->SetScreenWaterEvent([before = waterBefore_, self](bool state, bool rarity) {
            if (before) before(state, rarity);
            if (View_Landing* v = self.Get()) v->ShowWater(state, rarity);
        });
    }

    // 9. The catch.
    填写渔获(*fish);

    // 10-12. The entry; its end or its skip hands the catch to the state once.
    ChangeAllButtonState(true);
    // Counted before the ad test below, so the present catch is included: the first ads come on
    // the catch after kBannerAfterSuccesses.
    UserData::Instance().Set钓鱼成功次数(UserData::Instance().钓鱼成功次数() + 1);
    // Cleared only now, just before the entry is built; from here on a close or a skip has a catch
    // to hand over.
    animaCalled_ = false;
    PlayUIAnima(*fish);
    if (Button* skip = btnEndAction.Get()) skip->SetInteractable(true);

    // 13. Ads after the first catches, never beside the video offer.
    if (!_显示看广告5倍出售按钮 && UserData::Instance().钓鱼成功次数() > kBannerAfterSuccesses) {
        SDKManager::ShowBanner(SDKManager::PlacementId(Banner上报Id));
        SDKManager::ShowInterstitial(SDKManager::PlacementId(插屏广告上报Id));
    }
}

void View_Landing::OnClose() {
    // A landing closed before its entry ran out still hands the catch over, once.
    if (!animaCalled_) EndAnima();
    // Puts the trip's own handler back, and only if this opening replaced it. Without the flag an
    // unjoined close would overwrite the handler with an empty one.
    if (waterJoined_) {
        if (IScreenWaterEvent* water = data_.screenWsaterInvoker) water->SetScreenWaterEvent(waterBefore_);
        waterJoined_ = false;
        waterBefore_ = nullptr;
    }
    // Hides the overlay at once and stops its running fade, which would otherwise go on after the
    // close.
    HideWater(false);
    SDKManager::CloseBanner();
}

// --- the sale buttons ---------------------------------------------------------------------

void View_Landing::设置出售按钮(Entity_Fish& fish) {
    // Sets the price factor of the sale button. A golden catch sells at 3, a plain one at 1, and
    // the shop right adds 2 to either, giving 5 and 3. The video sale follows the same rule with 5
    // and 7.
    UserData& user = UserData::Instance();
    const int32_t golden = user.黄金渔获次数();
    saleClicked_ = Connection();  // this opening's handler replaces the last one's
    MyBtn* sale = btnSaleTrans.Get();
    if (golden > 0) {
        if (Text* t = 黄金出售剩余txt.Get()) t->SetText(Replace0(TextOf(k剩余次数), std::to_string(golden)));
        SetLabel(出售按钮txt, _限时商店叠加2倍出售 ? k5倍出售 : k3倍出售);
        if (sale)
            saleClicked_ = sale->onClick().AddListener(*this, [this] {
                // Sale checks sold_ as well, but only after a golden use would already have been
                // taken; this check keeps a second press from costing one.
                if (sold_) return;
                UserData& u = UserData::Instance();
                const int32_t uses = std::max(0, u.黄金渔获次数() - 1);
                u.Set黄金渔获次数(uses);
                // The factor is chosen at the press, not at setup, because the shop popup can
                // grant its right while this screen is open.
                Sale(_限时商店叠加2倍出售 ? 5 : 3);
                if (Text* t = 黄金出售剩余txt.Get()) t->SetText(Replace0(TextOf(k剩余次数), std::to_string(uses)));
                // Reported on the press that spends the last golden use, not on each golden sale.
                if (uses <= 0)
                    AnalyzeManager::微信事件上报(SDKManager::PlacementId(黄金渔获上报Id), AnalyzeManager::PlacementClicked, 1);
            });
        设置限时商店回调(true);
        // Golden catches leave here, so the video offer below is made for plain ones only.
        return;
    }
    SetLabel(出售按钮txt, _限时商店叠加2倍出售 ? k3倍出售 : k出售);
    if (sale) saleClicked_ = sale->onClick().AddListener(*this, [this] { Sale(_限时商店叠加2倍出售 ? 3 : 1); });
    设置限时商店回调(false);
    // The grade has to be above kVideoSaleGrade, not equal to it, and an offer must be left to
    // spend.
    if (static_cast<int32_t>(fish.评分等级()) > kVideoSaleGrade && user.看广告五倍出售次数() > 0) {
        AnalyzeManager::微信事件上报(SDKManager::PlacementId(五倍出售广告上报Id), AnalyzeManager::PlacementShown, 1);
        // Spent when offered, whether or not the video is then watched.
        user.Set看广告五倍出售次数(user.看广告五倍出售次数() - 1);
        // Sale and Aqua disable this button, so it has to be enabled again for a new offer. It
        // stays hidden until the entry fades it in.
        SetInteractable(btn_看广告5倍出售, true);
        SetLabel(广告5倍出售按钮txt, _限时商店叠加2倍出售 ? k7倍出售 : k5倍出售);
        // Read twice later in OnOpen: PlayUIAnima adds the fade-in step for the button, and the
        // ads at the end are left out.
        _显示看广告5倍出售按钮 = true;
    }
}

// Registers what happens once the popup's ad has earned the shop right. The sale handlers read the
// flag when pressed, so only the labels need changing here; golden picks between the 5 and 3
// texts, matching the factors those handlers will use.
void View_Landing::设置限时商店回调(bool golden) {
    限时商店弹窗* popup = 限时商店弹窗_.Get();
    if (!popup) return;
    popup->设置广告后回调(*this, [this, golden] {
        SetLabel(出售按钮txt, golden ? k5倍出售 : k3倍出售);
        SetLabel(广告5倍出售按钮txt, k7倍出售);
        if (限时商店按钮* shop = 限时商店.Get()) shop->显示(false);
        _限时商店叠加2倍出售 = true;
    });
}

void View_Landing::看广告5倍出售() {
    const std::string id = SDKManager::PlacementId(五倍出售广告上报Id);
    AnalyzeManager::微信事件上报(id, AnalyzeManager::PlacementClicked, 1);
    Ref<View_Landing> self(this);
    // The video can outlast this landing, and the same view may by then show another fish.
    // Comparing the number taken now with the current one ties the answer to the fish it was
    // offered for.
    const uint64_t opening = opening_;
    SDKManager::ShowRewardedVideo(
        id,
        [self, opening](bool watched) {
            if (!watched) {
                弹窗提示(TextOf(kVideoFailed));
                return;
            }
            View_Landing* view = self.Get();
            if (!view || view->opening_ != opening) {
                Log::Warning("View_Landing: a video sale answered after its landing closed; not sold");
                return;
            }
            // The factor is read after the video, so a shop right gained in the meantime raises 5
            // to 7.
            view->Sale(view->_限时商店叠加2倍出售 ? 7 : 5);
        },
        [] { 弹窗提示(TextOf(kNoVideo)); });
}

// --- choices ------------------------------------------------------------------------------

void View_Landing::ChangeAllButtonState(bool state) {
    SetInteractable(btnAquaTrans, state);
    SetInteractable(btnSaleTrans, state);
}

// Any value other than Sale and Keep falls through to the next button, here and in
// ButtonTransform.
void View_Landing::SetButtonInteractable(LandingButton button, bool state) {
    SetInteractable(button == LandingButton::Sale ? btnSaleTrans : button == LandingButton::Keep ? btnAquaTrans : btn_Next, state);
}

// Returns null when the template has no such button, so callers must check before pointing at it.
Transform* View_Landing::ButtonTransform(LandingButton button) const {
    MyBtn* b = (button == LandingButton::Sale ? btnSaleTrans : button == LandingButton::Keep ? btnAquaTrans : btn_Next).Get();
    return b ? &b->gameObject().GetTransform() : nullptr;
}

void View_Landing::Sale(int32_t n) {
    SetInteractable(btn_看广告5倍出售, false);
    ChangeAllButtonState(false);
    OverGuide();
    // One fish is sold once, however many presses or video answers reach here.
    if (sold_) return;
    // Set before the callback, so a call back into Sale from within it returns above instead of
    // selling again.
    sold_ = true;
    if (data_.Sale) data_.Sale(n);
}

// Keeps the fish if the current area's tank has a free slot. A full tank offers one more slot for
// coins instead, and leaves the sale open in case the player declines.
void View_Landing::Aqua() {
    UserData& user = UserData::Instance();
    const 渔场地图区域 area = user.当前区域();
    const int32_t slots = user.获取水族箱最大鱼数(area);
    if (static_cast<int32_t>(user.GetAquariumFishInfos(area).size()) >= slots) {
        // At the cap there is nothing to offer: a free expansion would be spent and refused.
        if (slots >= UserData::水族箱最大鱼上限(area)) {
            弹窗提示(TextOf(k格子已达上限));
            SetInteractable(btnAquaTrans, false);
            return;
        }
        水族馆扩展格Panel* panel = 扩展格Panel.Get();
        if (!panel) {
            Log::Warning("View_Landing: the aquarium is full and the screen has no expansion panel");
            return;
        }
        // The price depends on the present slot count; the panel passes an amount to 扩展格确认 when
        // the player agrees.
        panel->设置信息(*this, user.扩展水族箱花费金币(slots), [this](int32_t amount) { 扩展格确认(amount); });
        panel->打开弹窗();
        return;
    }
    SetInteractable(btn_看广告5倍出售, false);
    ChangeAllButtonState(false);
    OverGuide();
    if (data_.Aqua) data_.Aqua();
}

void View_Landing::扩展格确认(int32_t amount) {
    // A negative price would add coins when subtracted below.
    if (amount < 0) {
        Log::Warning("View_Landing: a slot expansion priced below zero; refused");
        return;
    }
    UserData& user = UserData::Instance();
    const 渔场地图区域 area = user.当前区域();
    // Coins and the cap are checked here, at the moment of paying, rather than relying on what
    // held when the panel was opened.
    const int32_t slots = user.获取水族箱最大鱼数(area);
    if (user.CoinCount() < amount) {
        弹窗提示(TextOf(k金币不足));
        return;
    }
    if (slots >= UserData::水族箱最大鱼上限(area)) {
        弹窗提示(TextOf(k格子已达上限));
        return;
    }
    弹窗提示(TextOf(k扩展成功));
    user.SetCoinCount(user.CoinCount() - amount);
    user.设置水族箱最大鱼数(area, slots + 1);
    // Runs the keep again with the new slot. With 20 fish in 20 slots the first try offered the
    // panel; now 20 is below 21 and the fish is kept. Should the tank still be full, the offer
    // simply appears again.
    Aqua();
}

void View_Landing::GuideNext() {
    SetActive(btn_Next, false);
    if (data_.GuideNext) data_.GuideNext();
}

// --- the catch and its entry --------------------------------------------------------------

void View_Landing::填写渔获(Entity_Fish& fish) {
    // A fish without its table row shows an empty name; the remaining values come from the fish
    // itself.
    if (Text* t = 鱼名txt.Get()) t->SetText(fish.table_Fish ? fish.table_Fish->名称 : "");
    if (Text* t = 重量txt.Get()) t->SetText(重量Str(fish.重量));
    if (Text* t = 长度txt.Get()) t->SetText(长度Str(fish.长度));
    if (Image* stamp = 评分img.Get()) {
        if (const std::string* sprite = 评分Sprite(recordSprites, static_cast<int32_t>(fish.评分等级())))
            stamp->SetSprite(*sprite);
        else
            Log::Warning("View_Landing: no grade stamps in the template");
    }
    if (Text* t = 售卖金币txt.Get()) t->SetText(std::to_string(fish.金币));
    if (Text* t = 获得经验txt.Get()) t->SetText(std::to_string(fish.Exp));
    SetActive(钻石obj, fish.钻石 > 0);
    if (Text* t = 钻石txt.Get()) t->SetText(std::to_string(fish.钻石));
    SetActive(已拥有obj, data_.已拥有);
    SetActive(未拥有obj, !data_.已拥有);
    // Hidden for each catch; the entry turns it on once the keep button has risen, if this is a
    // record.
    if (RectTransform* r = 新记录trs.Get()) r->gameObject().SetActive(false);
}

Tweening::Tween View_Landing::Slide(RectTransform& rect, Vector2 rest, float delay) {
    // Moved at once, before the delay, so the widget does not show at its resting place first.
    // With rest.x at 100 it waits at 400 and slides back to 100; y is kept.
    rect.SetAnchoredPosition({rest.x + kSlideFrom, rest.y});
    Tweening::Sequence s = Tweening::NewSequence(*this);
    if (delay > 0) s.AppendInterval(delay);
    s.Append(Tweening::DOAnchorPosX(rect, rest.x, kSlideSeconds));
    return s;
}

void View_Landing::PlayUIAnima(Entity_Fish& fish) {
    // 1. Independent slide-ins from the right.
    RectTransform* slid[4] = {鱼名txt ? &RectTransform::Of(鱼名txt->gameObject()) : nullptr,
                              重量txt ? &RectTransform::Of(重量txt->gameObject()) : nullptr,
                              长度txt ? &RectTransform::Of(长度txt->gameObject()) : nullptr, 获得trs.Get()};
    // Starts are staggered by 0.1 s in array order, so the last slide starts at 0.3 s and ends at
    // 0.8 s. They run beside the main sequence and are kept in entryTweens_ so that a skip can
    // finish them.
    for (size_t i = 0; i < 4; ++i)
        if (slid[i]) entryTweens_.push_back(Slide(*slid[i], restPos_[i], 0.1f * static_cast<float>(i)));

    // 2. The buttons wait five heights below their places.
    for (MyBtn* b : {btnAquaTrans.Get(), btnSaleTrans.Get()})
        if (b) b->rect().SetAnchoredPosition({b->OriPosi().x, b->rect().SizeDelta().y * -5});

    // 4. A new record: the species never caught, or caught with a lower best.
    const auto& caught = UserData::Instance().钓过的鱼dic;
    const auto record = fish.table_Fish ? caught.find(fish.table_Fish->ID) : caught.end();
    // The comparison is strict: equalling the best score is no record. A best of 1200 is beaten by
    // 1201, not by 1200.
    新记录_ = record == caught.end() || record->second.最高分数 < fish.评分();

    Tweening::Sequence seq = Tweening::NewSequence(*this);
    sequence = seq;
    // Both waits together hold the keep button back for 0.6 s from the start of the entry.
    seq.AppendInterval(0.3f).AppendInterval(0.3f);  // 3.
    // 5. The keep button rises; a new record slides in after it.
    seq.AppendCallback([this] {
        MyBtn* keep = btnAquaTrans.Get();
        if (!keep) return;
        Tweening::Tween up = Tweening::DOAnchorPosY(keep->rect(), keep->OriPosi().y, 0.5f).SetEase(Tweening::Ease::OutBack);
        // The rise is started from a callback and is not part of the sequence, so completing the
        // sequence does not finish it. Listing it here lets KillEntry do that.
        entryTweens_.push_back(up);
        if (!新记录_) return;
        recordIn_ = up.OnComplete(*this, [this] {
            RectTransform* mark = 新记录trs.Get();
            if (!mark) return;
            mark->gameObject().SetActive(true);
            // Read before the mark is shifted right, so the slide ends at its proper place rather
            // than at the shifted one.
            const Vector2 rest = mark->AnchoredPosition();
            entryTweens_.push_back(Tweening::DOAnchorPosX(*mark, rest.x, 0.3f));
            mark->SetAnchoredPosition({rest.x + kRecordFrom, rest.y});
            if (CanvasGroup* fade = mark->gameObject().GetComponent<CanvasGroup>()) {
                fade->SetAlpha(0);
                entryTweens_.push_back(Tweening::DOFade(*fade, 1, 0.15f));
            }
        });
    });
    // 6. Then the sale button.
    seq.AppendInterval(0.11f).AppendCallback([this] {
        if (MyBtn* sale = btnSaleTrans.Get())
            entryTweens_.push_back(
                Tweening::DOAnchorPosY(sale->rect(), sale->OriPosi().y, 0.5f).SetEase(Tweening::Ease::OutBack));
    });
    // 7. The video sale fades in.
    if (_显示看广告5倍出售按钮)
        if (MyBtn* video = btn_看广告5倍出售.Get()) {
            // The button is switched on at alpha 0, so it does not flash at full strength before
            // the fade that follows.
            seq.AppendInterval(0.3f).AppendCallback([this] {
                MyBtn* v = btn_看广告5倍出售.Get();
                if (!v) return;
                v->gameObject().SetActive(true);
                if (Image* image = v->gameObject().GetComponent<Image>()) image->SetAlpha(0);
            });
            if (Image* image = video->gameObject().GetComponent<Image>()) seq.Append(Tweening::DOFade(*image, 1, 0.5f));
        }
    // 8. The tag row, hidden and filled with the fish's tags, stamps in.
    if (Settlement_鱼标签* row = 鱼标签显示.Get()) {
        row->gameObject().SetActive(false);
        row->设置鱼标签信息(false, fish.标签);
        seq.AppendCallback([this] {
            if (Settlement_鱼标签* r = 鱼标签显示.Get()) r->显示鱼标签动画();
        });
    }
    // 9. Shown badges pop in, in this order.
    for (GameObject* badge : {Record_Obj.Get(), New_Obj.Get(), Big_Obj.Get(), Special_Obj.Get(), Boss_Obj.Get()}) {
        // Only badges already on when the entry is built get a step. One switched on later by
        // SetBadge stays at scale zero until EndAnima sets it to one.
        if (!badge || !badge->ActiveSelf()) continue;
        Transform& t = badge->GetTransform();
        // Each badge grows to twice its size in 0.1 s, settles in 0.3 s and pauses 0.2 s, so it
        // takes 0.6 s; the boss badge takes 0.7 s.
        seq.Append(Tweening::DOScale(t, 2.f, 0.1f))
            .Append(Tweening::DOScale(t, 1.f, 0.3f))
            .AppendInterval(badge == Boss_Obj.Get() ? 0.3f : 0.2f);
    }
    // 10.
    const uint64_t opening = opening_;
    // The opening number goes along so that the end of an old entry is recognised and ignored.
    entryEnd_ = seq.OnComplete(*this, [this, opening] { 入场结束(opening); });
}

void View_Landing::入场结束(uint64_t opening) {
    if (opening != opening_ || animaCalled_) return;
    // Set before AnimaAction runs: if that callback closes the screen or ends the entry, the guard
    // above stops a second hand-over.
    animaCalled_ = true;
    if (Button* skip = btnEndAction.Get()) skip->SetInteractable(false);
    if (data_.AnimaAction) data_.AnimaAction(this, true, data_.fish.Get());
}

void View_Landing::EndAnima() {
    // Completing the sequence may already run its end step and with it 入场结束; the call that follows
    // then returns at its guard.
    KillEntry(true);
    入场结束(opening_);  // an entry already killed has no end step left to run it
    for (GameObject* badge : {Record_Obj.Get(), New_Obj.Get(), Big_Obj.Get(), Special_Obj.Get(), Boss_Obj.Get()})
        if (badge) badge->GetTransform().SetLocalScale({1, 1, 1});
}

void View_Landing::KillEntry(bool complete) {
    // Completion has to come before the kill, since a killed sequence can no longer run its
    // remaining steps.
    if (complete) sequence.Complete();
    sequence.Kill();
    // Completing the sequence starts the slides of its steps, and completing those may start
    // more (the new-record mark): each batch ends at its places too, until none is left.
    while (!entryTweens_.empty()) {
        // The list is moved out first because completing a tween can append to entryTweens_, which
        // would invalidate an iteration over that same vector. The clear then gives the moved-from
        // vector a defined empty state.
        std::vector<Tweening::Tween> batch = std::move(entryTweens_);
        entryTweens_.clear();
        for (const Tweening::Tween& t : batch) t.Kill(complete);
    }
}

// --- badges and water --------------------------------------------------------------------

void View_Landing::SetBadge(Ref<GameObject>& badge, bool on) {
    GameObject* g = badge.Get();
    if (!g) return;
    g->SetActive(on);
    g->GetTransform().SetLocalScale({0, 0, 0});
}

bool View_Landing::BadgeShown(const Ref<GameObject>& badge) const {
    const GameObject* g = badge.Get();
    return g && g->ActiveSelf();
}

// The rarity is ignored. Alpha is put back to 1 because an earlier fade may have left it lower,
// and the overlay then clears itself through HideWater.
void View_Landing::ShowWater(bool state, bool) {
    CanvasGroup* group = waterFade.Get();
    if (!group) return;
    group->gameObject().SetActive(state);
    group->SetAlpha(1);
    HideWater(true);
}

void View_Landing::HideWater(bool anim) {
    CanvasGroup* group = waterFade.Get();
    if (!group) return;
    // An older fade must go first: its last step would switch off an overlay that has just been
    // shown again.
    waterSeq_.Kill();
    if (!anim) {
        group->gameObject().SetActive(false);
        return;
    }
    Ref<GameObject> overlay(&group->gameObject());
    // Holds the overlay for 2 s, fades it over another 2 s and then switches it off, 4 s in total.
    waterSeq_ = Tweening::NewSequence(*this).AppendInterval(2).Append(Tweening::DOFade(*group, 0, 2)).AppendCallback([overlay] {
        if (GameObject* g = overlay.Get()) g->SetActive(false);
    });
}

// --- fly targets ----------------------------------------------------------------------------

Transform* View_Landing::transExpBar() const {
    // The three fly targets come from the user bar; without a bar they are null and callers must
    // check.
    const IUserInfor* bar = userInfor.Get();
    return bar ? bar->ExpBarTarget() : nullptr;
}
Transform* View_Landing::transCoin() const {
    const IUserInfor* bar = userInfor.Get();
    return bar ? bar->CoinTarget() : nullptr;
}
Transform* View_Landing::transDiamond() const {
    const IUserInfor* bar = userInfor.Get();
    return bar ? bar->DiamondTarget() : nullptr;
}

// --- the landing guide ---------------------------------------------------------------------

Canvas* View_Landing::LayerOf(Layer layer) const {
    switch (layer) {
        case Layer::评分星级: return 评分星级cav.Get();
        case Layer::长度: return 长度cav.Get();
        case Layer::重量: return 重量cav.Get();
        case Layer::售卖金币: return 售卖金币cav.Get();
        case Layer::获得经验: return 获得经验cav.Get();
        case Layer::出售按钮: return 出售按钮cav.Get();
        case Layer::收藏按钮: return 收藏按钮cav.Get();
        case Layer::Count: break;
    }
    return nullptr;
}

// Raising puts the canvas one above the views' sorting order. Lowering just switches the override
// off and leaves the stored order alone.
void View_Landing::SetLayer(Layer layer, bool above) {
    Canvas* c = LayerOf(layer);
    if (!c) return;
    if (above) c->SetSortingOrder(ViewManager::kSortingOrder + 1);
    c->SetOverrideSorting(above);
}

// Ends whatever guide step is showing. It runs on the guide's tap and on both choices, so it must
// also work when no guide is open.
void View_Landing::OverGuide() {
    for (int i = 0; i < static_cast<int>(Layer::Count); ++i) SetLayer(static_cast<Layer>(i), false);
    if (ViewManager* views = ViewManager::Instance(); views && views->IsOpenedView(kClickGuide))
        views->CloseView(kClickGuide);
    if (Text* t = textShow.Get()) t->gameObject().SetActive(false);
}

// Runs one guide step and completes when the player taps it. An unknown id completes at once after
// a warning, so a caller awaiting it is not held up.
Task<> View_Landing::TouristResultNew(int32_t resultGuideId) {
    Log::Info(Str("touristId:", resultGuideId));
    struct Step {
        Layer layer;
        Vector2Int dir;
    };
    Step step{Layer::评分星级, {1, 0}};
    switch (resultGuideId) {
        case 1: break;
        case 2: step = {Layer::长度, {1, 0}}; break;
        case 3: step = {Layer::获得经验, {1, 0}}; break;
        case 4: step = {Layer::售卖金币, {1, 0}}; break;
        case 5: step = {Layer::出售按钮, {0, -1}}; break;
        default:
            Log::Warning(Str("View_Landing: no landing guide step ", resultGuideId));
            co_return;
    }
    // The text above its own layer, sliding in from the left.
    if (Text* t = textShow.Get()) {
        const auto& texts = Config::resultGuideDic();
        auto it = texts.find(resultGuideId);
        t->SetText(it != texts.end() ? it->second : "");
        t->gameObject().SetActive(true);
        RectTransform& r = RectTransform::Of(t->gameObject());
        const Vector2 size = r.SizeDelta();
        // Steps 3 to 5 place the text half its height above the saved position: with y at -200 and
        // a height of 80 it sits at -160. Starting from the saved value keeps repeated steps from
        // adding up.
        const float y = resultGuideId > 2 ? textShowPosi.y + size.y / 2 : textShowPosi.y;
        // With a width of 400 the text starts at x -200 and slides to 200.
        r.SetAnchoredPosition({-size.x / 2, y});
        Tweening::DOAnchorPosX(r, size.x / 2, 0.3f).SetEase(Tweening::Ease::OutBack);
        if (Canvas* own = t->gameObject().GetComponent<Canvas>()) {
            own->SetSortingOrder(ViewManager::kSortingOrder + 1);
            own->SetOverrideSorting(true);
        }
    }
    if (resultGuideId == 3) SetLayer(Layer::长度, false);
    SetLayer(step.layer, true);
    if (resultGuideId == 5) SetLayer(Layer::收藏按钮, true);
    Canvas* target = LayerOf(step.layer);
    RectTransform* rect = target ? &RectTransform::Of(target->gameObject()) : nullptr;
    // The last step raises both choices, so it points at the parent of the sale layer instead of
    // at that layer alone.
    if (resultGuideId == 5 && target)
        if (Transform* parent = target->gameObject().GetTransform().Parent()) rect = &RectTransform::Of(parent->gameObject());
    ViewManager* views = ViewManager::Instance();
    // Without a target no guide view is opened and no tap could arrive, so the step ends here
    // instead of waiting forever.
    if (!views || !rect) {
        Log::Warning("View_Landing: the landing guide has no target to point at");
        co_return;
    }
    CompletionSource<> tapped;
    // The task must be taken before the source is moved into the tap handler below; afterwards
    // tapped no longer holds it.
    Task<> done = tapped.GetTask();
    Ref<View_Landing> self(this);
    ViewClickGuideData guideData{[self, tapped = std::move(tapped), resultGuideId]() mutable {
                                     // The step is cleared before the result is set. Were the
                                     // waiting code resumed directly from TrySetResult, it could
                                     // start the next step, and a later OverGuide would take that
                                     // one down.
                                     if (View_Landing* v = self.Get()) v->OverGuide();
                                     Log::Info(Str("result touristId_Click:", resultGuideId));
                                     tapped.TrySetResult();
                                     IOS_SDK::Event("xiayibu");
                                 },
                                 Ref<RectTransform>(rect), step.dir};
    // The opening itself is not awaited; the step waits for the tap through done.
    views->OpenViewAsync<ViewClickGuide>(kClickGuide, ViewGroup::Default, std::move(guideData)).Forget();
    co_await done;
}
