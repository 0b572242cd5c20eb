#pragma once
// The start-up component of the first scene: loading bar, global services, channel login,
// player data, the two state machines and the one-second tick; then it stays for the run to
// save the player's data when the application pauses or quits.
#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Connection.h"
#include "engine/tasks/Task.h"

namespace engine {
class Slider;
class Text;
class Button;
}  // namespace engine
class CheckExit;

class Main : public engine::Behaviour {
public:
    engine::Ref<engine::Slider> 加载slider;
    engine::Ref<engine::Text> 加载text;
    engine::Ref<engine::Button> loginBtn;
    engine::Ref<CheckExit> _checkExit;  // weak: the first scene's tracker may be replaced
    bool start = false;                 // the start-up completed after a successful login

    // Shown on 加载text while a failed login waits for the retry button.
    static constexpr int32_t LoginFailedTextId = 43240;

    void 进度有变化(float f);
    void LoginSuccess(bool success);
    void showLoginBtn();
    void OnAndroidLogin();
    void OnWXLogin() {}
    void OnIOSLogin() {}
    engine::Task<> UpdateHook();

    // Template fields
    static const engine::FieldList& DeclaredFields();
    const engine::FieldTable* Fields() const override;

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

    bool completing_ = false;    // a LoginSuccess is running or has run: a second one is refused
    bool loginPending_ = false;  // a channel login this component awaits has not answered yet
    engine::Connection retryClicked_;
    engine::Connection loggedOut_;
};
