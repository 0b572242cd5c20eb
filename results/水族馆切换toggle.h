#pragma once
// One area toggle of the aquarium screen: a locked area shows its unlock level and cannot be
// switched on; an open one shows its kept fish against its slots. The toggles act as one radio
// group: a press on the toggle already on keeps it on, and the screen switches the others off.
#include <cstdint>
#include <functional>
#include <string>

#include "engine/assets/WithFields.h"
#include "engine/core/Component.h"
#include "engine/core/Connection.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
class Slider;
class Text;
class Toggle;
}  // namespace engine

class 水族馆切换toggle : public engine::WithFields<水族馆切换toggle, engine::Behaviour> {
public:
    static constexpr int32_t k在级解锁 = 45201;  // "在{0}级解锁"

    水族馆切换toggle() { SetTypeName("水族馆切换toggle"); }

    // The area shown and the screen's selection callback (while `host` lives).
    void 设置区域(const engine::Owner& host, int32_t area, std::function<void(int32_t)> callback);
    // The area's name, then the lock, or the count "{kept}/{slots}" and its slider, from the
    // player data now.
    void 设置收集数();
    // Shows the unselected look when off; when on, selects the area through the callback.
    void 当Toggle点击时(bool isOn);

    bool Locked() const;
    // "在{0}级解锁" with the level.
    static std::string 解锁Str(int32_t level);

    engine::Ref<engine::Toggle> toggle;
    engine::Ref<engine::GameObject> 反check;  // the unselected look
    engine::Ref<engine::Text> 名称txt;        // the area's name: its text id does not fit a label's id
    engine::Ref<engine::Text> 已收集txt;
    engine::Ref<engine::Text> 解锁等级txt;
    engine::Ref<engine::GameObject> 未解锁obj;
    engine::Ref<engine::Slider> 已收集slider;
    int32_t 当前区域 = 0;

    static void Declare(engine::FieldsOf<水族馆切换toggle>& f);

private:
    engine::OwnedCallback<void(int32_t)> 区域切换时回调;
    engine::Connection callbackLink_, changed_;
};
