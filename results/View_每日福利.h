#pragma once
// The lobby's daily welfare: five rewards, each claimed by a rewarded video, with daily counts
// and a supply that comes back at 12:00 and 18:00 local time. Amounts are paid through
// "View_领取收益" as obtained items. Every claim writes the player's data at once, before the
// popup credits the amounts. The lobby opens it by its name with the pre-open step that hands
// it the red dot (设置红点Obj) and the top bar (设置领取动画位置).
#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "engine/assets/WithFields.h"
#include "engine/core/Connection.h"
#include "engine/core/DateTime.h"
#include "engine/core/Object.h"
#include "engine/tasks/Task.h"
#include "ui/view/IUserInfor.h"
#include "ui/view/ShopOpenData.h"
#include "ui/view/View.h"
#include "ui/widgets/PopScale.h"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine

class View_每日福利 : public engine::WithFields<View_每日福利, wrn::Assets::Scripts::View::View> {
public:
    static constexpr const char* kKey = "View_每日福利";
    static constexpr int kItems = 5;
    enum Item { 定时补给 = 0, 额外能量 = 1, 幸运红包 = 2, 经验传授 = 3, 黄金渔获 = 4 };
    static constexpr int32_t k定时补给体力 = 50;
    static constexpr int32_t k额外能量体力 = 30;
    static constexpr int32_t k黄金渔获次数 = 5;
    static constexpr float k红包钻石概率 = 5;  // percent
    static constexpr int k红包钻石最少 = 5, k红包钻石最多 = 30;
    static constexpr int k倍数 = 5;  // of the ground's best fish price and experience
    // Placement names in the settings ("AdPlacement_" + name holds the id).
    static constexpr const char* kBanner广告上报Id = "每日福利Banner";
    static constexpr const char* k额外能量用完上报Id = "每日福利_额外能量用完";
    static constexpr const char* k黄金渔获用完上报Id = "每日福利_黄金渔获用完";

    View_每日福利() { SetTypeName("View_每日福利"); }

    void 设置红点Obj(engine::GameObject* obj) { _红点obj = obj; }
    void 设置领取动画位置(IUserInfor* topBar) { _userInfor = topBar; }
    // Some reward of the day is still to be had (the golden catch counts while none of its
    // uses remain, whatever claims are left).
    static bool 判断红点显示();
    void 刷新领取按钮状态();
    // Claims item `index` (0 to 4) by video.
    void 每日福利领取(int index);
    // The placement of item `index`; empty for any other index.
    static std::string 获取广告事件Id(int index);
    static void 弹窗提示(const std::string& text);

    // The coins of the red packet and the experience of the lesson on a ground: its best
    // ordinary fish's 最低售价 or 最小经验, times 5; nothing for a ground without ordinary fish.
    static std::optional<int> 红包金币(int32_t mapId);
    static std::optional<int> 传授经验(int32_t mapId);

    engine::TimeSpan 定时补给刷新剩余时间() const { return _定时补给刷新剩余时间; }

    // Template fields, in the design's order.
    engine::Ref<engine::GameObject> bgTrs;  // the body that scales
    engine::Ref<engine::Button> 定时补给领取Btn;
    engine::Ref<engine::Text> 定时补给Txt;
    engine::Ref<engine::Button> 额外能量领取Btn;
    engine::Ref<engine::Text> 额外能量Txt;
    engine::Ref<engine::Button> 幸运红包领取Btn;
    engine::Ref<engine::Text> 幸运红包Txt;
    engine::Ref<engine::Button> 经验传授领取Btn;
    engine::Ref<engine::Text> 经验传授Txt;
    engine::Ref<engine::Button> 黄金渔获领取Btn;
    engine::Ref<engine::Text> 黄金渔获Txt;
    engine::Ref<engine::Button> 关闭按钮;

    static void Declare(engine::FieldsOf<View_每日福利>& f);

protected:
    void OnInit() override;
    void OnOpen() override;
    void Update() override;

private:
    void Grant(int index);
    void ShowCountdown();
    void 关闭();
    engine::Task<> Closing();

    PopScale _tweener;
    engine::TimeSpan _定时补给刷新剩余时间;  // until the timed supply comes back; zero while it is there
    engine::Ref<engine::GameObject> _红点obj;
    engine::Ref<IUserInfor> _userInfor;
    std::array<bool, kItems> pending_{};  // a video of that item is being watched
    std::array<engine::Connection, kItems> claimClicked_;
    engine::Connection closeClicked_;
    engine::RoutineHandle closing_;
};
