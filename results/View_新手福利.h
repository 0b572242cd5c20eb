#pragma once
// The newcomer welfare: a three-day event joined and advanced by rewarded videos. Joining
// unlocks day 1 at once, day 2 at the next local midnight and day 3 at the one after; each day
// is paid after three videos in all (the joining video counts for day 1): tackle on days 1 and
// 2, coins, energy and diamonds on day 3. The lobby state opens it by its name in the Overlay
// group with a View_新手福利Data record.
#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "data/Config.h"
#include "engine/assets/WithFields.h"
#include "engine/core/Connection.h"
#include "engine/core/DateTime.h"
#include "engine/core/Object.h"
#include "engine/tasks/Task.h"
#include "ui/view/IUserInfor.h"
#include "ui/view/View.h"
#include "ui/widgets/PopScale.h"
#include "ui/view/ShopOpenData.h"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine

// One day's controls, found below the day's group object.
struct 首充福利领取按钮组 {
    engine::Ref<engine::GameObject> 广告领取Obj;  // the video claim control
    engine::Ref<engine::Text> 广告次数txt;
    engine::Ref<engine::GameObject> 不可领取Obj;  // covers the control while the day cannot be claimed
    engine::Ref<engine::Text> 不可领取txt;
};

class View_新手福利 : public engine::WithFields<View_新手福利, wrn::Assets::Scripts::View::View> {
public:
    static constexpr const char* kKey = "View_新手福利";
    static constexpr int32_t k第一天装备[3] = {2003, 5003, 6003};
    static constexpr int32_t k第二天装备[3] = {1003, 3003, 4003};
    static constexpr int32_t k第三天金币 = 5000, k第三天体力 = 100, k第三天钻石 = 28;
    // Placement names in the settings ("AdPlacement_" + name holds the id).
    static constexpr const char* k广告上报Id = "首充福利";
    static constexpr const char* k第一天上报Id = "首充福利_第一天";
    static constexpr const char* k第二天上报Id = "首充福利_第二天";
    static constexpr const char* k第三天上报Id = "首充福利_第三天";

    View_新手福利() { SetTypeName("View_新手福利"); }

    void 看广告参加活动();
    void 刷新按钮组状态();
    void 显示装备弹窗(int day);
    void 关闭装备弹窗();
    void 设置红点Obj(engine::GameObject* obj) { _红点obj = obj; }

    // Some day is unlocked and not yet paid.
    static bool 判断红点显示();
    // Until day 3 has been paid: the lobby's welfare button.
    static bool 判断是否显示首充福利按钮();
    // Today's, tomorrow's and the next day's local midnights, stored as the universal moments
    // they are, so they compare with the universal now.
    static void 设置首充福利可领取时间();
    // Day 1 to 3 is unlocked at the current universal time.
    static bool 已解锁(int day);
    static void 弹窗提示(const std::string& text);

    const 首充福利领取按钮组& 按钮组(int day) const { return groups_.at(static_cast<size_t>(day - 1)); }

    // Template fields, in the design's order.
    engine::Ref<IUserInfor> uInfo;
    engine::Ref<engine::GameObject> 参加活动提示obj;
    engine::Ref<engine::GameObject> 领取装备obj;
    engine::Ref<engine::GameObject> 领取装备bgTrs;
    engine::Ref<engine::GameObject> 第一天装备obj;
    engine::Ref<engine::GameObject> 第二天装备obj;
    engine::Ref<engine::GameObject> 第一天按钮组;
    engine::Ref<engine::GameObject> 第二天按钮组;
    engine::Ref<engine::GameObject> 第三天按钮组;
    engine::Ref<engine::Button> 参加活动Btn;
    engine::Ref<engine::Button> 领取装备关闭Btn;

    static void Declare(engine::FieldsOf<View_新手福利>& f);

protected:
    void OnInit() override;
    void OnOpen() override;

private:
    void Watched();
    engine::Task<> ClosingTackle();

    std::array<首充福利领取按钮组, 3> groups_;
    PopScale _领取装备弹窗Tween;
    engine::Ref<engine::GameObject> _红点obj;
    bool pending_ = false;  // a video is being watched
    std::array<engine::Connection, 3> claimClicked_;
    engine::Connection joinClicked_, tackleCloseClicked_;
    engine::RoutineHandle tackleClosing_;
};
