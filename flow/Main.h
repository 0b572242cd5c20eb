#pragma once
// The start-up component of the first scene: loading bar, global services, channel login,
// player data, the two state machines and the one-second tick; then it stays for the run to
// save the player's data when the application pauses or quits.
#include <cstdint>
#include <string>

#include "engine/assets/WithFields.h"
#include "engine/core/Component.h"
#include "engine/core/Connection.h"
#include "engine/tasks/Task.h"

namespace engine {
class Slider;
class Text;
class Button;
}  // namespace engine
class CheckExit;

class Main : public engine::WithFields<Main, engine::Behaviour> {
public:
    engine::Ref<engine::Slider> 加载slider;
    engine::Ref<engine::Text> 加载text;
    engine::Ref<engine::Button> loginBtn;
    engine::Ref<CheckExit> _checkExit;  // weak: the first scene's tracker may be replaced
    bool start = false;                 // the start-up completed after a successful login

    // Shown on 加载text while a failed login waits for the retry button.
    static constexpr int32_t LoginFailedTextId = 43240;
    // Shown there when the game's data cannot be read; the texts may be what failed, so the
    // line has a fall-back of its own.
    static constexpr int32_t DataFailedTextId = 43241;
    static constexpr const char* DataFailedFallback = "游戏数据读取失败，请重新安装游戏。";

    // The watch push: first after the player's data has loaded, then on a period, until quit.
    static constexpr int WatchFirstPushMs = 500;
    static constexpr int WatchPushEveryMs = 5000;

    void 进度有变化(float f);
    void LoginSuccess(bool success);
    void showLoginBtn();
    void OnAndroidLogin();
    void OnWXLogin() {}
    void OnIOSLogin() {}
    engine::Task<> UpdateHook();
    engine::Task<> PushToWatch();

    // Template fields
    static void Declare(engine::FieldsOf<Main>& f);

protected:
    void Start() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

private:
    engine::Task<> StartTask();
    engine::Task<> LoginSuccessTask();
    engine::Task<> Retry();
    engine::Task<bool> ChannelLogin();
    void RegisterDeveloperActions();
    float BarValue() const;
    void ShowProgressText();
    void ShowDataFailed(const std::string& why);

    bool completing_ = false;    // a LoginSuccess is running or has run: a second one is refused
    bool loginPending_ = false;  // a channel login this component awaits has not answered yet
    engine::Connection retryClicked_;
    engine::Connection loggedOut_;
    engine::RoutineHandle watchPush_;
};
