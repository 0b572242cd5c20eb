#pragma once
// What the panels of this folder need of the top bar `UserInfor` (the lobby's widget): the
// one call that sets it up for a screen. The lobby's `UserInfor` derives from this, so a
// panel's template can point its `userInfor` field at the bar without the view framework
// knowing the lobby.
#include <functional>
#include <string>

#include "data/Config.h"
#include "engine/core/Component.h"

class IUserInfor : public engine::Behaviour {
public:
    using OpenShop = std::function<void(ShopConfig::Product_Type_All)>;

    // Shows the bar, keeps `openShop` for its shop buttons, binds its back button to `back`
    // and shows `subTitle` (when the bar has a subtitle) and the current currencies.
    virtual void Init(OpenShop openShop, std::function<void()> back, const std::string& subTitle) = 0;
};
