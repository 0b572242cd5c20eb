#pragma once
// The main menu between trips. It never opens a feature itself: each button runs a named
// action that the lobby state bound on it, and the welfare screens it opens by key with their
// open data. It shows the ground's name, the welfare red dots, the fish-king entry, the
// slide-out menu and the dialogue guide, and pays the offline earnings (once per run, when the
// view is made) and the quick earnings (two a day, each after a rewarded video).
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "data/Config.h"
#include "engine/assets/WithFields.h"
#include "engine/core/Connection.h"
#include "engine/core/DateTime.h"
#include "engine/core/Object.h"
#include "engine/tasks/Task.h"
#include "ui/anim/Tweening.h"
#include "ui/view/View.h"
#include "ui/view/ViewClickGuide.h"

namespace engine {
class Button;
class CanvasGroup;
class GameObject;
class RectTransform;
class Text;
class Transform;
}  // namespace engine
class MyBtn;
class UserInfor;

class View_Lobby : public engine::WithFields<View_Lobby, wrn::Assets::Scripts::View::View> {
public:
    static constexpr const char* kKey = "View_Lobby";
    // The quick earnings' ad placements: the entry button, its video and the banner shown
    // with its popup.
    static constexpr const char* k快速收益入口Id = "快速收益入口";
    static constexpr const char* k快速收益视频Id = "快速收益视频";
    static constexpr const char* k快速收益BannerId = "快速收益Banner";
    static constexpr int32_t k快速收益每日次数 = 2;
    static constexpr double k离线收益最短分钟 = 5;
    static constexpr double k离线收益最长小时 = 8;
    static constexpr double k快速收益小时 = 3;
    static constexpr int32_t k鱼王解锁等级 = 6;
    static constexpr int32_t k鱼王渔场 = 1;  // the king's trip goes to the first ground
    static constexpr float kMenuHiddenY = -102;
    static constexpr float kMenuSeconds = 0.3f;
    static constexpr int kSettleMaskMs = 400;  // input held while the lobby settles

    View_Lobby() { SetTypeName("View_Lobby"); }

    // Template fields, in the design's order.
    engine::Ref<engine::Text> 地点显示txt;
    engine::Ref<engine::GameObject> 快速收益红点obj;
    engine::Ref<engine::GameObject> 每日福利红点obj;
    engine::Ref<engine::GameObject> 潮汐秘宝红点obj;
    engine::Ref<engine::GameObject> 首充福利红点obj;
    engine::Ref<engine::GameObject> 首充福利按钮obj;
    engine::Ref<engine::GameObject> 水族馆展览红点obj;
    engine::Ref<engine::Button> btn_Start;
    engine::Ref<engine::Button> btn_Aqua;
    engine::Ref<engine::Button> btn_Archive;
    engine::Ref<engine::Button> btn_Shop;
    engine::Ref<engine::Button> btn_UserInfo;
    engine::Ref<engine::Button> btn_Map;
    engine::Ref<engine::Button> btn_View14;
    engine::Ref<engine::Button> btn_Gift;
    engine::Ref<engine::RectTransform> rect_Menu;
    engine::Ref<engine::Button> btn_Bag;
    engine::Ref<engine::Button> btn_MenuClose;
    engine::Ref<engine::Button> btn_MenuOpen;
    engine::Ref<MyBtn> btnSetting;
    engine::Ref<UserInfor> userInfor;
    engine::Ref<engine::RectTransform> GiftRoot;  // layout only
    engine::Ref<engine::Button> maskBtn;      // over the app-promotion overlay
    engine::Ref<engine::Button> 鱼王现世锁Btn;
    engine::Ref<engine::CanvasGroup> 鱼王现世Group;  // with the king's button on the same object
    engine::Ref<engine::GameObject> 鱼王现世BtnsObj;
    engine::Ref<engine::GameObject> 新手引导Obj;
    engine::Ref<engine::Text> 新手引导Txt;
    // The template's own buttons for the operations below that only it calls.
    engine::Ref<engine::Button> btn_每日福利;
    engine::Ref<engine::Button> btn_水族馆展览;
    engine::Ref<engine::Button> btn_潮汐秘宝;
    engine::Ref<engine::Button> btn_首充福利;
    engine::Ref<engine::Button> btn_快速收益;
    engine::Ref<engine::Button> btn_VideoShop;
    engine::Ref<engine::Button> btn_引导跳过;
    engine::Ref<engine::Button> btn_引导对话;

    // Bound to the template's buttons
    void 开启每日福利面板();
    void 开启水族馆展览面板();
    void 开启潮汐秘宝抽奖();
    void 开启首充福利();
    void 获取3小时离线收益();
    void Open_VideoShop();
    void Open_View_CoinShop(ShopConfig::Product_Type_All type);
    void 当引导跳过了();
    void 引导对话点击了();

    // Messages, fish king, guide, menu
    // "View_Popup_Single" with `text` and one button that runs `action` (when given), then closes.
    static void 弹窗提示(const std::string& text, std::function<void()> action);
    void 设置鱼王现世按钮显示();
    void 点击鱼王现世();
    // Types the guide line of `key` over `seconds`; a press on the panel completes it at once.
    engine::Task<> 引导对话打字机效果(std::string key, float seconds);
    static void CancelGuideClick();
    // Opens the click guide over `targetRect`, pointing `dir` with the arrow scaled; returns
    // at once. The mask does not close it: CancelGuideClick does.
    void ShowGuideClick(engine::RectTransform& targetRect, Vector2Int dir, float arrowScale);
    void InventoryInitShow();
    void OnBtnMenuCloseClick();
    void OnBtnMenuOpenClick();

    // Earnings
    // Σ 售卖金币 of every kept fish of every aquarium.
    static int64_t 水族馆售价总和();
    // trunc(hours × Σ × 0.01 + 500) in single precision.
    static int32_t 收益金币(double hours, int64_t sum);
    // Offers the offline earnings when the lobby was left more than 5 minutes ago.
    void 计算离线收益金币();

    // Whether the king's ground holds a rare fish king (ids 3000 to 3999): without one the
    // king's trip has nothing to hook and the entry stays hidden.
    static bool 鱼王渔场有鱼王();

    bool 对话显示中() const { return 对话显示中_; }
    int 引导index() const { return 引导index_; }

    // Listens to the property `progressEvent`; no part of the game raises it.
    std::function<void(float)> progressEvent;

    static void Declare(engine::FieldsOf<View_Lobby>& f);

protected:
    void OnInit() override;
    void OnOpen() override;
    void OnClose() override;
    void OnEnable() override;

private:
    void StartGame();
    void Open_View_Shop();
    void Open_View_SelectMap();
    engine::Task<> Opening();
    void 领取快速收益();
    void SetGuideDrawnAbove(engine::Button* button, bool above);

    std::vector<engine::Connection> clicks_;  // the buttons' handlers, bound once
    Tweening::Sequence _鱼王现世btnSeq;
    Tweening::Tween menuMove_;
    engine::Connection quickClose_;  // the quick-earnings popup's close action
    bool maskUp_ = false;            // the settling mask is ours to lift
    bool 对话显示中_ = false;
    int 引导index_ = 0;
};
