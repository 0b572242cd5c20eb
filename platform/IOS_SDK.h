#pragma once
// The game's side of the iOS platform. It starts the maker's ad aggregator (AdQuay::Aggregate)
// and SDK tools (KVTools), follows whether a rewarded video is ready and whether it was
// watched to the end, and applies the online parameters. Banners, interstitials, splashes and
// native-express ads are not shown through it. A rewarded-video request is answered once: true
// when the aggregator reports the video completed and then closed, no video (at once) when
// none can be shown.
//
// The maker SDK key, the analytics key and the store id are settings ("IOS_SDK.kvKey",
// "IOS_SDK.analyticsKey", "IOS_SDK.appID") with no built-in values.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/WithFields.h"
#include "engine/core/Connection.h"
#include "engine/core/Object.h"
#include "framework/singleton/MonoSingleton.h"
#include "platform/AdQuayAggregate.h"
#include "platform/KVTools.h"

namespace engine {
class Engine;
}

class IOS_SDK : public engine::WithFields<IOS_SDK, Common::Singleton::MonoSingleton<IOS_SDK>> {
public:
    static constexpr const char* KvKeySetting = "IOS_SDK.kvKey";
    static constexpr const char* AnalyticsKeySetting = "IOS_SDK.analyticsKey";
    static constexpr const char* AppIDSetting = "IOS_SDK.appID";
    static constexpr const char* EvaluatedKey = "SDK_Evaluated";
    static constexpr const char* VideoZone = "视频";
    static constexpr const char* InterstitialZone = "插屏";
    static constexpr const char* BannerZone = "banner";
    static constexpr int VideoSkippedText = 43214;
    // Rating dialog texts of the language table.
    static constexpr int RateTitleCN = 43186, RateTextCN = 43185, RateYesButCN = 43183, RateNoButCN = 43182,
                         RateSuccButCN = 43184;
    static constexpr size_t MaxPromoteUrlBytes = 2048;

    // What the folders above hand the bridge: texts of the language table and where the
    // player's promotion link is kept. Without them the skip message is the text id and the
    // link is not kept.
    struct PlayerSide {
        std::function<std::string(int)> text;
        std::function<void(const std::string&)> storePromoteUrl;
    };
    static void SetPlayerSide(engine::Engine& engine, PlayerSide side);

    engine::Ref<AdQuay::Aggregate> kvAdAggregate;  // set in the object template
    engine::Ref<KVTools> kvTools;                  // set in the object template
    std::function<void()> onRateSuccess;
    std::function<void()> onFeedbackSuccess;
    std::function<void(bool)> onVideoFinish;  // the pending rewarded video; cleared when it ends
    bool isVideoReady = false;
    bool isInterstitialReady = false;
    bool isShowBanner = false;
    bool videoShowSuccess = false;  // completed; its close is awaited
    float lastShowInsertTime = -60;

    static void Declare(engine::FieldsOf<IOS_SDK>& f);

    // Configuration
    const std::string& KvKey() const { return kvKey_; }
    void SetKvKey(std::string key) { kvKey_ = std::move(key); }
    const std::string& AppID() const { return appID_; }
    void SetAppID(std::string id) { appID_ = std::move(id); }
    // Whether the player rated: the settings key "SDK_Evaluated" above 0.
    static bool Evaluated();
    static void SetEvaluated(bool evaluated);

    // Rewarded video. Each request replaces the pending one. With the shop switch off, no
    // video loaded or no aggregator, `noVideo` runs at once and nothing is kept.
    void ShowVideo(std::function<void(bool)> videoCallBack, std::function<void()> noVideo = {});
    void VideoFinsh(bool flag);

    // Rating, feedback, app-promotion overlay
    void Rate(std::function<void()> rateCallBack);
    void OnRateSuccess();
    void OnFeedBackSuccess();
    void FeedBack(std::function<void()> onfeedback);
    void DisplaySKOverlay(const std::string& appId);
    void DismissSKOverlay();
    bool AllowShowSKOverlay();

    // Network: from the device's reachability.
    bool IsNetworking();
    std::string NetWork();  // "wifi", "mobile" or ""

    // Analytics events of the iOS build; no analytics SDK, so only the log sees them.
    static void Event(const std::string& name);

    // Not shown through this bridge.
    void ShowSplash() {}
    void ShowBanner() {}
    void HideBanner() {}
    void ShowInterstitial() {}
    void ShowVideoFailInfo() {}
    void LoadNativeExpress(float width, float height) { (void)width, (void)height; }
    void AddNativeExpress(float width, float height) { (void)width, (void)height; }
    void RemoveNativeExpress() {}

    // Online parameters arrived: each key alone, a bad value keeps what was there.
    void OnGetParamSuccess(const std::string& msg);


    void Start() override;
    void OnDestroy() override;

private:
    void Subscribe();
    void OnLoadSuccess(const std::string& zone);
    void OnLoadError(const std::string& zone);
    void OnComplete(const std::string& zone);
    void OnSkip(const std::string& zone);
    void OnClose(const std::string& zone);
    std::string Text(int id) const;

    std::string kvKey_;         // maker SDK application key, from the settings
    std::string analyticsKey_;  // analytics SDK application key, from the settings
    std::string appID_;         // store application id, from the settings
    std::vector<engine::Connection> connections_;  // aggregator handlers, dropped on destroy
};
