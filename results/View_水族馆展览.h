#pragma once
// The aquarium exhibition, opened from the lobby: once a day, after a watched video, the player
// earns coins from the sale value of every kept fish of every area, collected through the
// reward popup. The day's flag is set before that popup opens, so closing it uncollected gives
// no second try. A banner shows while the screen is open. Opened as "View_水族馆展览" with a
// View_水族馆展览Data (the lobby's red dot and top bar).
#include <cstdint>
#include <string>

#include "engine/assets/WithFields.h"
#include "engine/core/Connection.h"
#include "engine/core/Object.h"
#include "engine/tasks/Task.h"
#include "ui/view/View.h"
#include "ui/widgets/PopScale.h"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine
class IUserInfor;

class View_水族馆展览 : public engine::WithFields<View_水族馆展览, wrn::Assets::Scripts::View::View> {
public:
    static constexpr const char* kKey = "View_水族馆展览";
    static constexpr int32_t k今日已展览 = 45203, k开始展览 = 45204;
    static constexpr int32_t k基础收益 = 500;
    // Names of the placements in the settings ("AdPlacement_" + it holds the id).
    static constexpr const char* 视频广告上报Id = "水族馆展览";
    static constexpr const char* Banner广告上报Id = "水族馆展览Banner";

    View_水族馆展览() { SetTypeName("View_水族馆展览"); }

    void 设置红点Obj(engine::GameObject* obj) { _红点obj = obj; }
    void 设置UserInfor(IUserInfor* topBar) { _userInfor = topBar; }
    void 看广告开始展览();
    // trunc(float(Σ 售卖金币 of every kept fish) × 0.01 × 4 + 500).
    static int32_t 计算展览收益();
    // Today's exhibition is still open (the lobby's red dot).
    static bool 判断红点显示();
    // Scales out, then closes 200 ms later.
    void 关闭();
    static void 弹窗提示(const std::string& text);

    // Template fields
    engine::Ref<engine::GameObject> bgTrs;  // the body that scales
    engine::Ref<engine::Button> 展览Btn;
    engine::Ref<engine::Text> 展览按钮txt;
    engine::Ref<engine::Button> 关闭Btn;

    static void Declare(engine::FieldsOf<View_水族馆展览>& f);

protected:
    void OnInit() override;
    void OnOpen() override;
    void OnClose() override;

private:
    void 刷新按钮();
    void 刷新红点();
    engine::Task<> Closing();

    PopScale _tweener;
    engine::Ref<engine::GameObject> _红点obj;
    engine::Ref<IUserInfor> _userInfor;
    engine::Connection exhibitClicked_, closeClicked_;
    engine::RoutineHandle closing_;
    bool watching_ = false;  // a video of this screen is showing
};
