#pragma once
// The SDK facade's route for the web and mini-game builds. In the editor each request is only
// logged and a rewarded video completes at once, so rewards can be tried. Elsewhere the
// platform's ads are not reached from this game: banners and interstitials do nothing and a
// rewarded video is answered `noVideo` at once, so no caller waits for ever. The rating goes
// to the platform's comment page, which answers with the message "GoRateCallBack".
#include <functional>
#include <optional>
#include <string>

#include "engine/tasks/Task.h"
#include "framework/singleton/MonoSingleton.h"

class MiniGameADSDK : public Common::Singleton::MonoSingleton<MiniGameADSDK> {
public:
    void ShowBanner(const std::string& id);
    void CloseBanner();
    void ShowInterstitial(const std::string& id);
    // `CallBack` when the video was watched, `noVideo` when there is none to show.
    void ShowRewardedVideo(const std::string& id, std::function<void()> CallBack, std::function<void()> noVideo);
    // Keeps `over` (replacing an earlier one) and opens the comment page. The kept callback
    // runs at every "GoRateCallBack".
    void GoRate(std::function<void()> over);
    // Whether the player may be asked for a comment: never here.
    engine::Task<bool> CanRate();

    // Messages from the platform side.
    bool ReceiveMessage(std::string_view method, const std::string& argument) override;
    void GoRateCallBack();
    void HasComment();
    void NoComment();

private:
    std::function<void()> over;                             // the pending rating
    std::optional<engine::CompletionSource<bool>> has;      // a pending comment query
};
