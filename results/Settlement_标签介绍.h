#pragma once
// The bubble that tells what a fish tag does. It opens over the tapped slot, whose own layer
// it raises above the row, and closes on a tap anywhere (its close control covers the screen
// while it is open).
#include <cstdint>
#include <string>

#include "data/TableTypes.h"
#include "engine/assets/WithFields.h"
#include "engine/core/Component.h"
#include "engine/core/Connection.h"
#include "engine/core/Object.h"
#include "engine/tasks/Task.h"
#include "ui/anim/Tweening.h"

namespace engine {
class Button;
class Canvas;
class GameObject;
class Text;
}  // namespace engine

class Settlement_标签介绍 : public engine::WithFields<Settlement_标签介绍, engine::Behaviour> {
public:
    static constexpr float kPopSeconds = 0.2f;
    static constexpr int kCloseWaitMs = 200;
    static constexpr int kRaisedOrder = 200;  // above the screen that hosts the row
    // The text of 无 (the invitation to tap a tag), then one id per tag bit: 44660 + bit.
    static constexpr int32_t k介绍文本Id = 44660;

    Settlement_标签介绍() { SetTypeName("Settlement_标签介绍"); }

    // Raises `layer`, moves the bubble over it, fills both texts and pops the bubble in. A tag
    // that is no single member (or 无) is logged and opens nothing.
    void 打开弹窗(engine::Canvas* layer, 鱼标签 tag);
    // Lowers the layer and pops the bubble out; hidden 200 ms later unless opened again.
    void 关闭弹窗();
    // The text of one tag in the current language; std::out_of_range ("bb") for a value that
    // is not 无 or a single member.
    static std::string 标签介绍文本(鱼标签 tag);

    engine::Ref<engine::GameObject> 气泡Trs;
    engine::Ref<engine::Text> 标签sizeTxt;  // sizes the bubble; drawn transparent
    engine::Ref<engine::Text> 标签介绍txt;
    engine::Ref<engine::Canvas> _按钮cav;   // the close control's layer, raised while open
    engine::Ref<engine::Button> 关闭Btn;

    static void Declare(engine::FieldsOf<Settlement_标签介绍>& f);

protected:
    void Awake() override;

private:
    void Raise(engine::Canvas* canvas, bool on);
    engine::Task<> Closing();

    Tweening::Tween _气泡tween;  // made at the first opening, kept paused and reused
    engine::Ref<engine::Canvas> layer_;
    engine::RoutineHandle closing_;
    engine::Connection closeClicked_;
};
