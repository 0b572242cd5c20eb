#pragma once
// The game's side of the maker's ad-aggregation library on iOS. The library reports on its
// advertisement zones by native messages (handled in ReceiveMessage, one handler per event,
// named after it); each raises its event. A zone is named by text: the game uses "banner",
// "插屏" and "视频". The requests reach no native library on this machine and do nothing.
#include <string>
#include <string_view>

#include "engine/assets/WithFields.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace AdQuay {

class Aggregate : public engine::WithFields<Aggregate, engine::Behaviour> {
public:
    using Callback = engine::Event<>;
    using ErrorCallback = engine::Event<const std::string&>;
    using ZoneIdCallback = engine::Event<const std::string&>;
    using ZoneIdErrorCallback = engine::Event<const std::string&, const std::string&>;

    // A message longer than this is no message of the library's: dropped, logged.
    static constexpr size_t MaxMessageBytes = 4096;

    // Remote configuration
    ErrorCallback LoadRemoteConfigErrorCallback;
    Callback LoadRemoteConfigSuccessCallback;
    // Banner
    ZoneIdCallback BannerLoadSuccessCallback;
    ZoneIdErrorCallback BannerLoadErrorCallback;
    ZoneIdCallback BannerDisplayCallback;
    ZoneIdCallback BannerClickCallback;
    ZoneIdCallback BannerCloseCallback;
    // Interstitial
    ZoneIdCallback InterstitialLoadSuccessCallback;
    ZoneIdErrorCallback InterstitialLoadErrorCallback;
    ZoneIdCallback InterstitialDisplayCallback;
    ZoneIdErrorCallback InterstitialDisplayErrorCallback;
    ZoneIdCallback InterstitialClickCallback;
    ZoneIdCallback InterstitialCloseCallback;
    // Rewarded video
    ZoneIdCallback VideoLoadSuccessCallback;
    ZoneIdErrorCallback VideoLoadErrorCallback;
    ZoneIdCallback VideolDisplayCallback;
    ZoneIdErrorCallback VideoDisplayErrorCallback;
    ZoneIdCallback VideoClickCallback;
    ZoneIdCallback VideoCloseCallback;
    ZoneIdCallback VideoCompleteCallback;
    ZoneIdCallback VideoSkipCallback;
    // Splash
    ZoneIdCallback SplashLoadSuccessCallback;
    ZoneIdErrorCallback SplashLoadErrorCallback;
    ZoneIdCallback SplashClickCallback;
    ZoneIdCallback SplashSkipCallback;
    ZoneIdCallback SplashCloseCallback;
    // Native express
    ZoneIdCallback NativeExpressLoadSuccessCallback;
    ZoneIdErrorCallback NativeExpressLoadErrorCallback;
    ZoneIdCallback NativeExpressDisplayCallback;
    ZoneIdErrorCallback NativeExpressDisplayErrorCallback;
    ZoneIdCallback NativeExpressClickCallback;
    ZoneIdCallback NativeExpressCloseCallback;

    // Requests: no native library here, so none has an effect.
    void Init(const std::string& kvKey);
    void LoadRemoteConfig() {}
    void LoadBanner(const std::string& zoneId) { (void)zoneId; }
    void ShowBanner(const std::string& zoneId) { (void)zoneId; }
    void HideBanner(const std::string& zoneId) { (void)zoneId; }
    void LoadInterstitial(const std::string& zoneId) { (void)zoneId; }
    void InitVideo(const std::string& zoneId) { (void)zoneId; }  // loads the video zone
    void LoadAndShowSplash(const std::string& zoneId) { (void)zoneId; }
    void LoadNativeExpress(const std::string& zoneId, float width, float height);
    void AddNativeExpress(const std::string& zoneId, float x, float y);
    void RemoveNativeExpress(const std::string& zoneId) { (void)zoneId; }
    // Nothing is shown here: both answer false.
    bool PresentInterstitial(const std::string& zoneId);
    bool PresentVideo(const std::string& zoneId);
    // True only in the editor, so screens can be tried there.
    bool IsInterstitialAvaliable(const std::string& zoneId) const;
    bool IsVideoAvaliable(const std::string& zoneId) const;

    // An error message's text: the zone, a comma, the error. Only the piece after the first
    // comma up to the next is the error; a text without a comma is a zone with no error (it
    // must still reach the subscribers, or a failed load would look loaded).
    static std::pair<std::string, std::string> SplitZoneError(const std::string& text);

    bool ReceiveMessage(std::string_view method, const std::string& argument) override;
};

}  // namespace AdQuay
