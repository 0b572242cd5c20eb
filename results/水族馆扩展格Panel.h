#pragma once
// The offer of one more aquarium slot, inside the landing and the aquarium screens: for the
// coin price of the next slot, or free by a watched video while the day's free expansions
// last. It expands nothing itself: it calls its opener back with the amount to pay (the
// price, or 0 after a video), and the opener checks the coins and the slot cap, pays and adds
// the slot. So an opener must not offer the panel once the cap is reached: a free expansion
// would be spent for nothing.
#include <cstdint>
#include <functional>
#include <string>

#include "engine/assets/WithFields.h"
#include "engine/core/Component.h"
#include "engine/core/Connection.h"
#include "engine/core/Object.h"
#include "engine/tasks/Task.h"
#include "ui/widgets/PopScale.h"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine

class 水族馆扩展格Panel : public engine::WithFields<水族馆扩展格Panel, engine::Behaviour> {
public:
    static constexpr int32_t k每日免费次数 = 5;
    static constexpr int32_t k免费扩展 = 44609;  // "免费扩展({0}/5)"
    // Names of the placements in the settings ("AdPlacement_" + it holds the id).
    static constexpr const char* 金币扩展上报Id = "水族馆金币扩展";
    static constexpr const char* 广告上报Id = "水族馆免费扩展";

    水族馆扩展格Panel() { SetTypeName("水族馆扩展格Panel"); }

    // The price shown and paid by the coin button, and the opener's callback (while `host`
    // lives; the next call replaces it). The video button shows while free expansions remain.
    void 设置信息(const engine::Owner& host, int32_t price, std::function<void(int32_t)> callback);
    // Shows the popup, scales its body in and reports both placements as shown.
    void 打开弹窗();
    void 确定按钮点击();
    void 看广告扩展格();
    // Scales the body back, then hides the popup 200 ms later (unless it is opened again).
    void 关闭弹窗();

    // "免费扩展({0}/5)" with the free expansions left.
    static std::string 免费扩展Str(int32_t left);

    int32_t 花费金币 = 0;
    engine::Ref<engine::GameObject> bgTrs;  // the body that scales
    engine::Ref<engine::Text> 花费txt;
    engine::Ref<engine::Text> 看广告扩展格txt;
    engine::Ref<engine::GameObject> 看广告扩展格obj;  // the video button's object
    engine::Ref<engine::Button> 确定按钮;
    engine::Ref<engine::Button> 看广告按钮;
    engine::Ref<engine::Button> 关闭按钮;

    static void Declare(engine::FieldsOf<水族馆扩展格Panel>& f);

protected:
    void Awake() override;

private:
    engine::Task<> Closing();

    PopScale _doScale;
    engine::OwnedCallback<void(int32_t)> 确定callback;
    engine::Connection callbackLink_;  // keeps 确定callback connected for its host
    engine::Connection confirmClicked_, videoClicked_, closeClicked_;
    engine::RoutineHandle closing_;
};
