#pragma once
// The top bar of the lobby and most screens: level, coins, diamonds and energy, its "+" shop
// buttons and the host's back button. The host binds it with Init when it opens; while bound
// it follows the player's currency events. The experience bar's animation and the player id
// grow here with the lobby.
#include <functional>
#include <string>

#include "engine/assets/WithFields.h"
#include "engine/core/Component.h"
#include "engine/core/Connection.h"
#include "engine/core/Object.h"
#include "data/Config.h"
#include "ui/view/IUserInfor.h"

namespace engine {
class Text;
}
class MyBtn;

class UserInfor : public engine::WithFields<UserInfor, IUserInfor> {
public:
    // Shows the bar, keeps the shop opener (may be empty), binds back (when given), sets the
    // subtitle (when the bar has one), binds the shop buttons and shows the current values.
    // Both callbacks live as long as `host` and until the next Init.
    void Init(const engine::Owner& host, std::function<void(ShopConfig::Product_Type_All)> openShop,
              std::function<void()> back, const std::string& subTitle) override;
    void Register();
    void UnRegister();
    void HandleCoinChange();
    void HandlediamondChange();
    void HandleHookUpdate();
    void HandleExpChange(int32_t exp, bool isLevelUp);

    engine::Ref<engine::Text> text_Level;
    engine::Ref<engine::Text> text_Coin;
    engine::Ref<engine::Text> text_Diamond;
    engine::Ref<engine::Text> text_Hook;
    engine::Ref<engine::Text> text_SubTitle;
    engine::Ref<MyBtn> btn_CoinShop;
    engine::Ref<MyBtn> btn_DiamondShop;
    engine::Ref<MyBtn> btn_HookShop;
    engine::Ref<MyBtn> backBtn;

    static void Declare(engine::FieldsOf<UserInfor>& f);

protected:
    void OnDestroy() override { UnRegister(); }

private:
    void OpenShop(ShopConfig::Product_Type_All type);

    engine::Connection coinChanged_, diamondChanged_, hookChanged_, expChanged_;
    engine::Connection coinClicked_, diamondClicked_, hookClicked_, backClicked_;
    engine::OwnedCallback<void(ShopConfig::Product_Type_All)> openShop_;  // the host's, set by Init
    engine::Connection openShopLink_;                                      // keeps openShop_ connected
};
