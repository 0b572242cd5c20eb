#pragma once
// Bridge to the channel SDK on Android: login, package switches, notch height, logout. The
// game calls named methods of the native activity; the native side answers with messages to
// this object (handled in ReceiveMessage).
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/tasks/Task.h"
#include "engine/core/Event.h"
#include "framework/singleton/MonoSingleton.h"

namespace engine {
class Engine;
}

class AndroidSDKTool : public Common::Singleton::MonoSingleton<AndroidSDKTool> {
public:
    bool showRealName = true;
    bool showPay = true;
    bool showAD = true;
    bool showPrivacy = true;  // the channel package shows its privacy form (the login screen asks consent)
    engine::Event<> onLogOutEvent;

    // Bounds of what the native side sends: a whole message, and the user id kept as the open id.
    static constexpr size_t MaxMessageBytes = 4096;
    static constexpr size_t MaxUserIdBytes = 256;

    // Completes with the channel's answer; has no time limit. A login asked for while one waits
    // for its answer shares that answer: the channel is not asked again. If the bridge goes
    // away first, the login ends canceled.
    engine::Task<bool> Login();
    std::string getTopOffset();
    bool isAndroidAndNoPrivacy() const { return !showPrivacy; }

    bool ReceiveMessage(std::string_view method, const std::string& argument) override;
    void LoginCallBack(const std::string& result);
    void GetPackTypeCallBack(const std::string& code);
    void OnLogout();
    // Asks the channel for the store rating; `rateOK` runs when its answer says the player rated.
    void GoRate(std::function<void()> rateOK);
    void RateCallBack(const std::string& result);

    // Where the open id of a successful login is kept: the save data, above this folder,
    // registers it for the run (RegisterData). Without it the id is only logged, masked.
    static void SetOpenIdStore(engine::Engine& engine, std::function<void(const std::string&)> store);

protected:
    void OnInit() override;

private:
    void CallActivity(const std::string& method, std::vector<std::string> args = {});
    // The pending login; the only copy of its source, so a destroyed bridge cancels its awaiters.
    std::optional<engine::CompletionSource<bool>> loginTcs_;
    std::function<void()> rateOK_;
};
