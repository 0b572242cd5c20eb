/*
 * Shows the player's amounts and experience and keeps them current. Init binds the host and writes
 * the stored values straight to the screen; after that the UserData events reach the Handle
 * methods, which animate from what is shown to the new value. uiCoinCount and uiDiamondCount hold
 * the amounts on screen, which may lag behind the stored ones while a count runs. The amounts are
 * read from UserData when a handler runs, not passed with the event; experience is the exception
 * and arrives as an argument.
 */
#include "lobby/UserInfor.h"

#include <cmath>
#include <limits>

#include "data/Resources.h"
#include "data/TableRows.h"
#include "data/UserData.h"
#include "engine/Engine.h"
#include "engine/assets/Fields.h"
#include "engine/base/Log.h"
#include "engine/base/Str.h"
#include "engine/core/GameObject.h"
#include "engine/device/Device.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "framework/iOS_Popup.h"
#include "platform/KVConfig.h"
#include "ui/widgets/MyBtn.h"
#include "ui/widgets/NumberTools.h"

using namespace engine;
using Shop = ShopConfig::Product_Type_All;

void UserInfor::Declare(FieldsOf<UserInfor>& f) {
    f.Field("text_Level", &UserInfor::text_Level);
    f.Field("text_TimeRemain", &UserInfor::text_TimeRemain);
    f.Field("text_EXPPersent", &UserInfor::text_EXPPersent);
    f.Field("text_UserID", &UserInfor::text_UserID);
    f.Field("expSlider", &UserInfor::expSlider);
    f.Field("text_Coin", &UserInfor::text_Coin);
    f.Field("text_Diamond", &UserInfor::text_Diamond);
    f.Field("text_Hook", &UserInfor::text_Hook);
    f.Field("text_SubTitle", &UserInfor::text_SubTitle);
    f.Field("btn_CoinShop", &UserInfor::btn_CoinShop);
    f.Field("btn_DiamondShop", &UserInfor::btn_DiamondShop);
    f.Field("btn_HookShop", &UserInfor::btn_HookShop);
    f.Field("backBtn", &UserInfor::backBtn);
    f.Field("btn_UserID", &UserInfor::btn_UserID);
    f.Field("btn_Head", &UserInfor::btn_Head);
    f.Field("transCoin", &UserInfor::transCoin);
}

// --- binding ---------------------------------------------------------------------------------

void UserInfor::Init(const Owner& host, std::function<void(Shop)> openShop, std::function<void()> back,
                     const std::string& subTitle) {
    UserData& user = UserData::Instance();
    gameObject().SetActive(true);
    if (KVConfig::Instance().ShowGiftAndShop())
        ShowAddBtn();
    else
        HideAddBtn();

    // The previous host's opener is dropped first, so a bar bound again without an opener does not
    // go on calling the old screen.
    openShopLink_ = Connection();
    openShop_.Reset();
    if (openShop) openShopLink_ = openShop_.Connect(host, std::move(openShop));
    if (Text* t = text_SubTitle.Get()) t->SetText(subTitle);
    if (MyBtn* b = backBtn.Get()) {
        // Earlier back listeners are cleared even when no new one is given; otherwise a press
        // would still run the last host's action.
        b->RemoveAll();
        backClicked_ = back ? b->onClick().AddListener(host, std::move(back)) : Connection();
    }
    // The listener belongs to the bar, and its connection replaces the one kept from an earlier
    // Init, so repeated binding leaves one reaction per press.
    auto bind = [this](Ref<MyBtn>& button, Connection& kept, std::function<void()> fn) {
        if (MyBtn* b = button.Get()) kept = b->onClick().AddListener(*this, std::move(fn));
    };
    bind(btn_CoinShop, coinClicked_, [this] { OpenShop(Shop::Coin); });
    bind(btn_DiamondShop, diamondClicked_, [this] { OpenShop(Shop::Diamond); });
    bind(btn_HookShop, hookClicked_, [this] { OpenShop(Shop::Hook); });

    UnRegister();
    Register();

    // A new host starts from the stored amounts, not from what an old count left on screen.
    coinTween_.Kill();
    diamondTween_.Kill();
    // The shown amounts are set along with the texts, because the next change starts counting from
    // them.
    uiCoinCount = static_cast<double>(user.CoinCount());
    uiDiamondCount = static_cast<double>(user.DiamondCount());
    HandleHookUpdate();
    if (Text* t = text_Coin.Get()) t->SetText(FormatCoins(user.CoinCount()));
    if (Text* t = text_Diamond.Get()) t->SetText(std::to_string(user.DiamondCount()));
    if (Text* t = text_Level.Get()) t->SetText(Str("Lv.", user.Level()));
    if (Text* t = text_UserID.Get()) {
        // The id is hidden again at every Init, even if the head button had revealed it for the
        // previous host.
        t->gameObject().SetActive(false);
        t->SetText("玩家ID:" + user.OpenId());
    }
    bind(btn_UserID, idClicked_, [this] { CopyUserId(); });
    bind(btn_Head, headClicked_, [this] {
        if (Text* t = text_UserID.Get()) t->gameObject().SetActive(!t->gameObject().ActiveSelf());
    });
    if (expSlider && text_EXPPersent) {
        // Stopped without finishing, unlike in EXP_Bar_Animation: the next line overwrites the bar
        // anyway.
        expRun_.Kill();
        设置经验条显示(ExpShare(user.Exp()));
    }
}

void UserInfor::ShowAddBtn() {
    for (Ref<MyBtn>* b : {&btn_CoinShop, &btn_DiamondShop, &btn_HookShop})
        if (MyBtn* button = b->Get()) button->gameObject().SetActive(true);
}

Transform* UserInfor::CoinTarget() const {
    RectTransform* r = transCoin.Get();
    return r ? &r->transform() : nullptr;
}
// Diamonds have no target field of their own as coins do, so the number's text serves, as it does
// for energy. Null when the bar has no such text.
Transform* UserInfor::DiamondTarget() const {
    Text* t = text_Diamond.Get();
    return t ? &t->transform() : nullptr;
}
Transform* UserInfor::ExpBarTarget() const {
    Slider* s = expSlider.Get();
    return s ? &s->transform() : nullptr;
}
Transform* UserInfor::HookTarget() const {
    Text* t = text_Hook.Get();
    return t ? &t->transform() : nullptr;
}

void UserInfor::HideAddBtn() {
    for (Ref<MyBtn>* b : {&btn_CoinShop, &btn_DiamondShop, &btn_HookShop})
        if (MyBtn* button = b->Get()) button->gameObject().SetActive(false);
}

void UserInfor::OpenShop(Shop type) { openShop_.Call(type); }

void UserInfor::CopyUserId() {
    // The id goes to the clipboard and the screen only: it is the remote save's key.
    if (Engine* e = Engine::Current()) e->GetDevice().SetClipboard(UserData::Instance().OpenId());
    iOS_Popup::ShowMessage("复制成功");
}

// --- the player data's events ----------------------------------------------------------------

void UserInfor::Register() {
    UserData& user = UserData::Instance();
    hookChanged_ = user.Hook_UpdateEvent.AddListener(*this, [this] { HandleHookUpdate(); });
    coinChanged_ = user.Coin_Subject.AddListener(*this, [this] { HandleCoinChange(); });
    diamondChanged_ = user.Diamond_Subject.AddListener(*this, [this] { HandlediamondChange(); });
    expChanged_ = user.ExpChangeEvent.AddListener(*this, [this](int32_t exp, bool up) { HandleExpChange(exp, up); });
}

// Assigning an empty connection ends the subscription; Register can be called again afterwards.
void UserInfor::UnRegister() {
    hookChanged_ = {};
    coinChanged_ = {};
    diamondChanged_ = {};
    expChanged_ = {};
}

void UserInfor::HandleHookUpdate() {
    Text* hook = text_Hook.Get();
    if (!hook) return;
    UserData& user = UserData::Instance();
    // Gives for example "3/5": current energy, then the maximum. The countdown below is written on
    // this same path, so it changes with Init and the energy event, not with a timer of the bar.
    hook->SetText(Str(user.Hook(), "/", user.GetMaxHook()));
    if (Text* t = text_TimeRemain.Get()) t->SetText(user.HookTimeRemain());
}

void UserInfor::HandleCoinChange() {
    const int64_t coins = UserData::Instance().CoinCount();
    // An older count still running would overwrite the new amount when it ends later.
    coinTween_.Kill();
    // The limit is tested against the new amount alone: going from 500 to 9,999 counts, going to
    // 10,000 jumps, and falling from 20,000 to 9,000 counts down. The jump also stores
    // uiCoinCount, so a later count starts from the right number.
    if (coins > kCoinsShownAtOnce) {
        uiCoinCount = static_cast<double>(coins);
        if (Text* t = text_Coin.Get()) t->SetText(FormatCoins(coins));
        return;
    }
    // The start is read from uiCoinCount, so a count stopped at 120 on its way to 200 goes on from
    // 120 when the next change asks for 300.
    coinTween_ = Tweening::To(
        *this, [this] { return uiCoinCount; }, [this](double v) { ShowCoins(v); }, static_cast<double>(coins),
        kCountSeconds);
}

void UserInfor::ShowCoins(double shown) {
    uiCoinCount = shown;
    // Fractions are cut, not rounded: 149.9 on the way to 150 still reads 149, so a rising count
    // does not show the new amount early.
    if (Text* t = text_Coin.Get()) t->SetText(FormatCoins(static_cast<int64_t>(std::trunc(shown))));
}

void UserInfor::HandlediamondChange() {
    if (!text_Diamond) return;
    // As with coins, the running count is stopped first so that two do not write the same text.
    // There is no limit here: large diamond amounts count too.
    diamondTween_.Kill();
    diamondTween_ = Tweening::To(
        *this, [this] { return uiDiamondCount; },
        [this](double v) {
            uiDiamondCount = v;
            if (Text* t = text_Diamond.Get()) t->SetText(std::to_string(static_cast<int64_t>(std::trunc(v))));
        },
        static_cast<double>(UserData::Instance().DiamondCount()), kCountSeconds);
}

void UserInfor::HandleExpChange(int32_t exp, bool isLevelUp) {
    if (expSlider) EXP_Bar_Animation(exp, isLevelUp);
}

// --- the experience bar ----------------------------------------------------------------------

void UserInfor::EXP_Bar_Animation(int32_t exp, bool isLevelUp) {
    Slider* slider = expSlider.Get();
    if (!slider) return;
    // Finishing the running one first leaves the bar at its share and its level shown.
    expRun_.Kill(true);
    const float target = ExpShare(exp);
    // Must be read after the running animation was finished above; before that the slider may
    // stand anywhere between two shares.
    float start = slider->Value();
    // Each leg runs its own 0..1 and maps it onto the bar, whenever the sequence reads starts.
    auto leg = [this](float from, float to) {
        return Tweening::To(
            *this, [] { return 0.f; }, [this, from, to](float t) { 设置经验条显示(from + (to - from) * t); }, 1.f,
            kExpBarSeconds);
    };
    expRun_ = Tweening::NewSequence(*this);
    // From 0.8 to a new level's 0.25, the first leg runs 0.8 to 1, the callback empties the bar
    // and the second leg runs 0 to 0.25, about 1.4 seconds in all. The flag does not say how many
    // levels were gained, so several at once still fill the bar once.
    if (isLevelUp) {
        expRun_.Append(leg(start, 1.f)).AppendCallback([this] {
            if (Slider* s = expSlider.Get()) s->SetValue(0);
        });
        // Both legs are built before either plays, so the second is told to start at 0; the slider
        // itself still holds the old share at this point.
        start = 0;
    }
    // The level is read when the bar arrives, so the old number stays up during the movement.
    expRun_.Append(leg(start, target)).AppendCallback([this] {
        if (Text* t = text_Level.Get()) t->SetText(Str("Lv.", UserData::Instance().Level()));
    });
}

void UserInfor::设置经验条显示(float value) {
    if (!std::isfinite(value)) {
        Log::Warning("UserInfor: experience share is not a number; showing 0");
        value = 0;
    }
    if (Slider* s = expSlider.Get()) s->SetValue(value);
    // Rounded to the nearest whole number: 0.254 shows "25%", and 0.996 already shows "100%"
    // although the bar is not quite full.
    if (Text* t = text_EXPPersent.Get()) t->SetText(Str(std::lround(static_cast<double>(value) * 100), "%"));
}

float UserInfor::ExpShare(int32_t totalExp) {
    const Resources& resources = Resources::Instance();
    const Table_Level* level = resources.GetNowLevelFromExp(totalExp);
    if (!level) return 0;
    // Tested before the division, which a need of 0 would break. With 30 points gained of 120
    // needed, the share below is 0.25; results outside 0 to 1 are clamped.
    if (level->aNeedExpToNextLevel <= 0) return 1;
    const float share = static_cast<float>(resources.GetNowLevelRealExp(totalExp)) /
                        static_cast<float>(level->aNeedExpToNextLevel);
    return share < 0 ? 0.f : share > 1 ? 1.f : share;
}

std::string UserInfor::FormatCoins(int64_t coins) {
    // The range is checked before narrowing, since a cast would change the number: 3,000,000,000
    // is above the int limit of 2,147,483,647 and is returned as plain digits.
    if (coins > std::numeric_limits<int>::max() || coins < std::numeric_limits<int>::min())
        return std::to_string(coins);
    return NumberTools::FormatInt(static_cast<int>(coins));
}
