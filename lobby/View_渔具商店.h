#pragma once
// The tackle shop: one row per set level (the highest at the top), each with its coin and its
// diamond set, scrolled on opening to the highest level the player owns a piece of. Opened by
// name ("View_渔具商店") with a View_渔具商店Data; its coin-shop and bag buttons run the named
// actions "GO商城" and "GO背包", which the opener binds.
#include <cstdint>

#include "engine/assets/WithFields.h"
#include "engine/core/Connection.h"
#include "engine/core/Object.h"
#include "ui/anim/Tweening.h"
#include "ui/view/ShopOpenData.h"
#include "ui/view/View.h"

namespace engine {
class Button;
class GameObject;
class ScrollRect;
}  // namespace engine
class UserInfor;
class 渔具套装_Item;
class 渔具套装详情;

class View_渔具商店 : public engine::WithFields<View_渔具商店, wrn::Assets::Scripts::View::View> {
public:
    static constexpr const char* kKey = "View_渔具商店";
    static constexpr float kScrollSeconds = 0.5f;

    View_渔具商店() { SetTypeName("View_渔具商店"); }

    // Scrolls so that the highest owned set level (1 when none) shows; with a single level
    // there is nothing to scroll and the list stays at the top.
    void Scroll跳转到已购买的最高等级位置(int32_t 最大等级);
    // The scroll target of set level `a` among `最大等级` levels: 1 is the top.
    static float 滚动位置(int32_t a, int32_t 最大等级);

    engine::Ref<渔具套装_Item> 渔具套装_ItemTemplate;  // the row template
    engine::Ref<engine::GameObject> content_渔具套装;
    engine::Ref<engine::ScrollRect> scrollRect_渔具套装;
    engine::Ref<渔具套装详情> 套装详情面板;
    engine::Ref<UserInfor> userInfor;
    engine::Ref<engine::Button> 商城button;
    engine::Ref<engine::Button> 背包button;
    engine::Ref<engine::Button> button_Back;  // the top bar has none of its own here

    static void Declare(engine::FieldsOf<View_渔具商店>& f);

protected:
    void OnInit() override;
    void OnOpen() override;

private:
    View_渔具商店Data data_;  // of the opening that made the screen object
    Tweening::Tween scroll_;
    engine::Connection shopClicked_, bagClicked_, backClicked_;
};
