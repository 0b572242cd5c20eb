#pragma once
// The video-reward shop, opened over everything with the key "View_VideoShop": one button per
// reward (coins, energy and the three props), the top bar bound to the opener's coin-shop
// opener, and the developer action "novideo" that shows the no-video message. What each
// button grants is not decided yet, so none is bound.
#include <functional>
#include <string>
#include <vector>

#include "engine/assets/WithFields.h"
#include "engine/core/Connection.h"
#include "engine/core/Object.h"
#include "data/Config.h"
#include "ui/view/View.h"

namespace engine {
class CanvasGroup;
class RectTransform;
}  // namespace engine
class MyBtn;
class UserInfor;
class VideoRewardItem;

struct ViewDataVideoShop {
    std::function<void(ShopConfig::Product_Type_All)> openShop;  // opens the coin shop on a tab
};

class View_VidoeShop : public engine::WithFields<View_VidoeShop, wrn::Assets::Scripts::View::View> {
public:
    View_VidoeShop() { SetTypeName("View_VidoeShop"); }

    // Shows the no-video message ("View_Popup_Single").
    static void OpenNoVideo();

    engine::Ref<MyBtn> btnCoin;
    engine::Ref<MyBtn> btnHook;
    engine::Ref<MyBtn> btnCoinProp;
    engine::Ref<MyBtn> btnExpProp;
    engine::Ref<MyBtn> btnBigProp;
    engine::Ref<UserInfor> userInfor;
    engine::Ref<VideoRewardItem> videoRewardTemplete;
    std::vector<std::string> rewardIcons;  // sprite names for the entries
    engine::Ref<engine::CanvasGroup> canvasGroup;
    engine::Ref<engine::RectTransform> targetTrans;
    engine::Ref<MyBtn> button_Back;  // closes the screen; the top bar has no back of its own here
    ViewDataVideoShop data;  // of the opening that made the screen object

    static void Declare(engine::FieldsOf<View_VidoeShop>& f);

protected:
    void OnInit() override;
    void OnOpen() override;

private:
    engine::Connection backClicked_;
};
