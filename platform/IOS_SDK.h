#pragma once
// iOS bridge events; the native iOS side is not on this machine, so events only reach the log.
#include <functional>
#include <string>

#include "engine/base/Log.h"
#include "framework/singleton/MonoSingleton.h"

class IOS_SDK : public Common::Singleton::MonoSingleton<IOS_SDK> {
public:
    static void Event(const std::string& name) { engine::Log::Info("IOS_SDK.Event " + name); }

    // What the SDK facade calls.
    void ShowVideo(std::function<void(bool)> videoCallBack) {
        if (videoCallBack) onVideoFinish = std::move(videoCallBack);
    }
    void Rate(std::function<void()> rateCallBack) { onRateSuccess = std::move(rateCallBack); }
    void ShowSplash() {}
    void ShowBanner() {}
    void HideBanner() {}

    std::function<void()> onRateSuccess;     // pending rating
    std::function<void(bool)> onVideoFinish;  // pending rewarded video
    bool isVideoReady = false;               // a rewarded video is loaded
};
