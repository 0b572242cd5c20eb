#pragma once
// What the panels of this folder need of the top bar `UserInfor` (the lobby's widget): the
// one call that sets it up for a screen. The lobby's `UserInfor` derives from this, so a
// panel's template can point its `userInfor` field at the bar without the view framework
// knowing the lobby.
#include <functional>
#include <string>

#include "data/Config.h"
#include "engine/core/Component.h"
#include "engine/core/Connection.h"

namespace engine {
class Transform;
}

class IUserInfor : public engine::Behaviour {
public:
    using OpenShop = std::function<void(ShopConfig::Product_Type_All)>;

    // Shows the bar, keeps `openShop` for its shop buttons, binds its back button to `back`
    // and shows `subTitle` (when the bar has a subtitle) and the current currencies. Both
    // callbacks belong to `host` (the screen that binds the bar): they are not called once it
    // is gone, and the next Init replaces them.
    virtual void Init(const engine::Owner& host, OpenShop openShop, std::function<void()> back,
                      const std::string& subTitle) = 0;

    // Where reward flights end: the coin icon, the diamond count, the experience bar and the
    // energy count. nullptr when the bar has no such part (the flight then has no end).
    virtual engine::Transform* CoinTarget() const { return nullptr; }
    virtual engine::Transform* DiamondTarget() const { return nullptr; }
    virtual engine::Transform* ExpBarTarget() const { return nullptr; }
    virtual engine::Transform* HookTarget() const { return nullptr; }
};
