#pragma once
// The top bar of the lobby and most screens: level and experience bar, coins, diamonds, energy
// with its countdown, the player id behind the head, the "+" shop buttons and the host's back
// button. The host binds it with Init when it opens; while bound it follows the player's data
// events, so every change anywhere shows at once, animated.
//
// The player id is the key of the remote save: the bar shows it and copies it, and never
// writes it to the log.
#include <cstdint>
#include <functional>
#include <string>

#include "data/Config.h"
#include "engine/assets/WithFields.h"
#include "engine/core/Component.h"
#include "engine/core/Connection.h"
#include "engine/core/Object.h"
#include "ui/anim/Tweening.h"
#include "ui/view/IUserInfor.h"

namespace engine {
class RectTransform;
class Slider;
class Text;
}  // namespace engine
class MyBtn;

class UserInfor : public engine::WithFields<UserInfor, IUserInfor> {
public:
    static constexpr int64_t kCoinsShownAtOnce = 9'999;  // above it coins jump instead of counting
    static constexpr float kCountSeconds = 0.5f;         // coins and diamonds counting to the new amount
    static constexpr float kExpBarSeconds = 0.7f;        // each leg of the experience bar

    // Shows the bar, keeps the shop opener (may be empty), binds back (when given), sets the
    // subtitle (when the bar has one), binds the shop, copy and head buttons and shows the
    // current values. Both callbacks live as long as `host` and until the next Init.
    void Init(const engine::Owner& host, std::function<void(ShopConfig::Product_Type_All)> openShop,
              std::function<void()> back, const std::string& subTitle) override;
    engine::Transform* CoinTarget() const override;
    engine::Transform* DiamondTarget() const override;
    engine::Transform* ExpBarTarget() const override;
    engine::Transform* HookTarget() const override;

    // The three "+" buttons together.
    void ShowAddBtn();
    void HideAddBtn();

    // The player data's four events; Register after UnRegister never holds two subscriptions.
    void Register();
    void UnRegister();
    void HandleHookUpdate();
    void HandleCoinChange();
    void HandlediamondChange();
    void HandleExpChange(int32_t exp, bool isLevelUp);

    // On a level-up the bar fills, empties and fills the new level's share, then the level
    // number changes; otherwise it moves to the share at once over one leg. A second change
    // while one runs first finishes the running one.
    void EXP_Bar_Animation(int32_t exp, bool isLevelUp);
    // The slider and the whole percentage ("25%"); a value that is not finite shows 0.
    void 设置经验条显示(float value);

    // The share of its level that a total experience has reached, 0 to 1; a top level that
    // needs nothing more shows full, an unloaded level table 0.
    static float ExpShare(int32_t totalExp);
    // NumberTools.FormatInt for a 64-bit count: above what an int holds, the plain number.
    static std::string FormatCoins(int64_t coins);

    // Template fields, in the design's order; any may be absent from a screen's bar.
    engine::Ref<engine::Text> text_Level;       // "Lv." and the level
    engine::Ref<engine::Text> text_TimeRemain;  // countdown to the next energy point
    engine::Ref<engine::Text> text_EXPPersent;  // experience share as a percentage
    engine::Ref<engine::Text> text_UserID;      // "玩家ID:" and the id; hidden until the head is pressed
    engine::Ref<engine::Slider> expSlider;      // experience share, 0 to 1
    engine::Ref<engine::Text> text_Coin;
    engine::Ref<engine::Text> text_Diamond;
    engine::Ref<engine::Text> text_Hook;  // energy "current/max"
    engine::Ref<engine::Text> text_SubTitle;
    engine::Ref<MyBtn> btn_CoinShop;
    engine::Ref<MyBtn> btn_DiamondShop;
    engine::Ref<MyBtn> btn_HookShop;
    engine::Ref<MyBtn> backBtn;
    engine::Ref<MyBtn> btn_UserID;  // copies the player id
    engine::Ref<MyBtn> btn_Head;    // shows or hides the player id
    engine::Ref<engine::RectTransform> transCoin;  // where the reward screens fly coins to
    double uiCoinCount = 0;     // coins on screen; a change counts on from here
    double uiDiamondCount = 0;  // diamonds on screen

    static void Declare(engine::FieldsOf<UserInfor>& f);

protected:
    void OnDestroy() override { UnRegister(); }

private:
    void OpenShop(ShopConfig::Product_Type_All type);
    void CopyUserId();
    void ShowCoins(double shown);

    engine::Connection coinChanged_, diamondChanged_, hookChanged_, expChanged_;
    engine::Connection coinClicked_, diamondClicked_, hookClicked_, backClicked_, idClicked_, headClicked_;
    engine::OwnedCallback<void(ShopConfig::Product_Type_All)> openShop_;  // the host's, set by Init
    engine::Connection openShopLink_;                                      // keeps openShop_ connected
    Tweening::Tween coinTween_, diamondTween_;  // the running count, replaced by the next change
    Tweening::Sequence expRun_;  // the running bar animation
};
