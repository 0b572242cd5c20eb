#pragma once
// The golden-bait offer inside the fishing screen: a watched video sets the player's golden
// bait uses to 5 (not 5 more), tells the screen and closes. A failed or missing video is told
// in a message popup and changes nothing.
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
}  // namespace engine

class 黄金鱼饵领取弹窗 : public engine::WithFields<黄金鱼饵领取弹窗, engine::Behaviour> {
public:
    static constexpr int32_t k领取次数 = 5;
    // The placement's name in the settings ("AdPlacement_" + it holds the id).
    static constexpr const char* kPlacement = "黄金鱼饵领取";

    黄金鱼饵领取弹窗() { SetTypeName("黄金鱼饵领取弹窗"); }

    // Shows the popup and reports the placement as shown; `onClaimed` runs after a claim while
    // `host` lives (the next opening replaces it).
    void 开启弹窗(const engine::Owner& host, std::function<void()> onClaimed);
    // Scales the body back, then hides the popup 200 ms later (unless it is opened again).
    void 关闭弹窗();
    // Reports the placement as clicked and asks for the video.
    void 确定按钮点击();
    // "View_Popup_Single" with the notice title, `text` and the confirm button, which closes it.
    static void 弹窗提示(const std::string& text);

    engine::Ref<engine::GameObject> bgTrs;  // the body that scales
    engine::Ref<engine::Button> 确定按钮;
    engine::Ref<engine::Button> 关闭按钮;

    static void Declare(engine::FieldsOf<黄金鱼饵领取弹窗>& f);

protected:
    void Awake() override;

private:
    engine::Task<> Closing();

    PopScale _doScale;
    engine::OwnedCallback<void()> _成功领取action;
    engine::Connection claimedLink_;  // keeps _成功领取action connected for its host
    engine::Connection confirmClicked_, closeClicked_;
    engine::RoutineHandle closing_;
};
