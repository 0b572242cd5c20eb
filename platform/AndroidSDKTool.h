#pragma once
// Bridge to the channel SDK on Android: login, package switches, online parameters, ads,
// store rating, notch height, logout. The game calls named methods of the native activity;
// the native side answers with messages to this object (handled in ReceiveMessage).
//
// What the channel sends is outside input: every message is bounded, read as JSON with limits
// and applied key by key. Open ids reach the log only masked; codes and session values never.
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
    // Setting (seconds) bounding the wait for the channel's login answer.
    static constexpr const char* LoginTimeLimitKey = "AndroidLoginTimeLimitSeconds";
    static constexpr double DefaultLoginTimeLimitSeconds = 30;
    // Largest daily rating-prompt bound or promotion reward the online parameters may set.
    static constexpr int MaxOnlineNumber = 1000;

    // Completes with the channel's answer, or false once the time limit passes without one. A
    // login asked for while one waits shares that answer: the channel is not asked again. If
    // the bridge goes away first, the login ends canceled.
    engine::Task<bool> Login();
    double LoginTimeLimitSeconds() const;
    std::string getTopOffset();
    bool isAndroidAndNoPrivacy() const { return !showPrivacy; }

    // Ads. One rewarded video at a time: a request while one waits is answered `noVideo` at
    // once and the waiting one keeps its callbacks. Each answer is taken once; an answer with
    // nothing waiting is ignored.
    void ShowVideo(std::function<void(bool)> videoCallBack, std::function<void()> noVideo);
    bool VideoWaiting() const { return videoWaiting_; }
    void ShowBanner();
    void HideBanner();
    void ShowInterstitial();
    // Asks the channel for the store rating; `rateOK` (may be empty) runs at its answer.
    void GoRate(std::function<void()> rateOK);

    // Messages from the native side.
    bool ReceiveMessage(std::string_view method, const std::string& argument) override;
    void LoginCallBack(const std::string& result);
    void GetPackTypeCallBack(const std::string& code);
    void InitOnlineParamCallBack(const std::string& result);
    void VideoCallback(const std::string& result);
    void NoVideo();
    void RateCallBack(const std::string& result);
    void OnLogout();

    // Where the open id of a successful login is kept: the save data, above this folder,
    // registers it for the run (RegisterData).
    static void SetOpenIdStore(engine::Engine& engine, std::function<void(const std::string&)> store);

protected:
    void OnInit() override;

private:
    // Does nothing off Android: there is no activity to call.
    void CallActivity(const std::string& method, std::vector<std::string> args = {});
    void FinishLogin(bool success);
    // The pending login; the only copy of its source, so a destroyed bridge cancels its awaiters.
    std::optional<engine::CompletionSource<bool>> loginTcs_;
    int loginNumber_ = 0;  // which login a time limit belongs to
    std::function<void(bool)> videoCallBack_;
    std::function<void()> noVideo_;
    bool videoWaiting_ = false;
    std::function<void()> rateOK_;
};
