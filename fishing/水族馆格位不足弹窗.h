#pragma once
// Warns before a cast that the aquarium of the current ground's area has no free slot, so a
// landed fish could not be kept. The trip controller opens it with the action that starts the
// cast: confirming runs that action once and closes, cancelling only closes.
#include <functional>
#include <string>

#include "data/TableTypes.h"
#include "engine/assets/WithFields.h"
#include "engine/core/Component.h"
#include "engine/core/Connection.h"
#include "engine/core/Object.h"
#include "engine/tasks/Task.h"
#include "trip/FightWidgets.h"
#include "ui/widgets/PopScale.h"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine

class 水族馆格位不足弹窗 : public engine::WithFields<水族馆格位不足弹窗, engine::Behaviour>, public IAquariumFullPopup {
public:
    水族馆格位不足弹窗() { SetTypeName("水族馆格位不足弹窗"); }

    // Fills the message, keeps both actions (replacing those of an earlier opening) and pops in.
    // No control runs the go-to-aquarium action; it is kept for one.
    void 开启弹窗(渔场地图区域 area, std::function<void()> 确定action, std::function<void()> 前往水族馆action) override;
    // Runs the confirm action (once per opening: a second press while closing starts nothing),
    // then closes.
    void 确定按钮点击();
    void 取消按钮点击();
    // Scales the body back, then hides the popup 200 ms later (unless it is opened again).
    void 关闭弹窗();

    // "{0}的水族馆{1}空间已满无法继续收藏": the area's name, then its text "43231{area:00}".
    static std::string 提示Str(渔场地图区域 area);

    engine::Ref<engine::GameObject> bgTrs;  // the body that scales
    engine::Ref<engine::Text> 提示txt;
    engine::Ref<engine::Button> 确定按钮;
    engine::Ref<engine::Button> 取消按钮;
    std::function<void()> 确定按钮点击时执行;
    std::function<void()> 前往水族馆点击时执行;

    static void Declare(engine::FieldsOf<水族馆格位不足弹窗>& f);

protected:
    void Awake() override;

private:
    engine::Task<> Closing();

    PopScale _doScale;
    engine::Connection confirmClicked_, cancelClicked_;
    engine::RoutineHandle closing_;
};
