#pragma once
// The limited-time shop's popup: a watched video grants the shop right for 15 minutes from
// now (replacing any earlier end), runs the landing's after-video callback and closes. A video
// that failed or was not there is told in a message popup; nothing is granted and the popup
// stays open.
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

class 限时商店弹窗 : public engine::WithFields<限时商店弹窗, engine::Behaviour> {
public:
    static constexpr double k权限分钟 = 15;
    // The placement's name in the settings ("AdPlacement_" + it holds the id).
    static constexpr const char* 广告上报Id = "限时商店";
    static constexpr int32_t k领取成功 = 44603;  // "成功领取限时商店权限"

    限时商店弹窗() { SetTypeName("限时商店弹窗"); }

    // Shows the popup, scales its body in and reports the placement as shown.
    void 打开弹窗();
    // Runs after a watched video while `host` lives; the next call replaces it.
    void 设置广告后回调(const engine::Owner& host, std::function<void()> callback);
    // Scales the body back, then hides the popup 200 ms later (unless it is opened again).
    void 关闭弹窗();
    // Reports the placement as clicked and asks for the video.
    void 看广告按钮点击();

    engine::Ref<engine::GameObject> bgTrs;  // the body that scales
    engine::Ref<engine::Button> 看广告按钮;
    engine::Ref<engine::Button> 关闭按钮;

    static void Declare(engine::FieldsOf<限时商店弹窗>& f);

protected:
    void Awake() override;

private:
    engine::Task<> Closing();

    PopScale _tweener;
    engine::OwnedCallback<void()> _看广告后回调;
    engine::Connection callbackLink_;  // keeps _看广告后回调 connected for its host
    engine::Connection videoClicked_, closeClicked_;
    engine::RoutineHandle closing_;
};
