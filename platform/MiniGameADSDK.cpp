/*
 * Answers rewarded-video requests on the spot and holds the rating callback until the platform's
 * message brings it back. GoRate stores the callback and gives the comment page this component's
 * object name. The answer comes in through ReceiveMessage, which picks a handler by the method
 * string, and GoRateCallBack then runs what was stored.
 */
#include "platform/MiniGameADSDK.h"

#include <utility>

#include "engine/base/Log.h"
#include "platform/MiniGameStandIn.h"
#include "platform/PlatformUtility.h"

using namespace engine;

void MiniGameADSDK::ShowBanner(const std::string& id) {
    if (PlatformUtility::IsEditor()) Log::Info(Str("编辑器下调用 ShowBanner ", id));
}

void MiniGameADSDK::CloseBanner() {
    if (PlatformUtility::IsEditor()) Log::Info("编辑器下调用 CloseBanner");
}

void MiniGameADSDK::ShowInterstitial(const std::string& id) {
    if (PlatformUtility::IsEditor()) Log::Info(Str("编辑器下调用 ShowInterstitial ", id));
}

void MiniGameADSDK::ShowRewardedVideo(const std::string& id, std::function<void()> CallBack,
                                      std::function<void()> noVideo) {
    if (PlatformUtility::IsEditor()) {
        Log::Info(Str("编辑器下调用 直接完成回调 ", id));
        if (CallBack) CallBack();
        // Leaving here keeps `noVideo` from running as well, so a request gets one answer.
        return;
    }
    Log::Info("ShowRewardedVideo: no rewarded video in this build");
    if (noVideo) noVideo();
}

void MiniGameADSDK::GoRate(std::function<void()> over) {
    // Stored before the page opens, so the callback is already in place whenever the answer
    // arrives.
    this->over = std::move(over);
    MiniGameStandIn::OpenCommentPage(gameObject().Name());
}

Task<bool> MiniGameADSDK::CanRate() { return Task<bool>::FromResult(false); }

void MiniGameADSDK::GoRateCallBack() {
    // Copied: the callback may ask for the next rating, which replaces the kept one.
    if (std::function<void()> callback = over) callback();
    Log::Info("评论完");
}

void MiniGameADSDK::HasComment() {
    if (auto pending = std::exchange(has, std::nullopt)) pending->TrySetResult(true);
}

void MiniGameADSDK::NoComment() {
    if (auto pending = std::exchange(has, std::nullopt)) pending->TrySetResult(false);
}

// Names must match exactly. False tells the caller that the method is not one handled here.
bool MiniGameADSDK::ReceiveMessage(std::string_view method, const std::string&) {
    if (method == "GoRateCallBack") {
        GoRateCallBack();
    } else if (method == "HasComment") {
        HasComment();
    } else if (method == "NoComment") {
        NoComment();
    } else {
        return false;
    }
    return true;
}
