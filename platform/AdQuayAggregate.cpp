/*
 * Turns the ad library's text messages into typed events, and answers ad requests without showing
 * anything. A message enters ReceiveMessage, is looked up by method name in one table, and its
 * handler raises the matching event on this object, first splitting the text when the event also
 * carries an error. The request methods change no state and raise no event, so subscribers hear
 * nothing in reply to a request.
 */
#include "platform/AdQuayAggregate.h"

#include <functional>
#include <map>

#include "engine/base/Log.h"
#include "platform/PlatformUtility.h"

using namespace engine;

namespace AdQuay {

void Aggregate::Init(const std::string& kvKey) { (void)kvKey; }
void Aggregate::LoadNativeExpress(const std::string& zoneId, float width, float height) {
    (void)zoneId, (void)width, (void)height;
}
void Aggregate::AddNativeExpress(const std::string& zoneId, float x, float y) { (void)zoneId, (void)x, (void)y; }
bool Aggregate::PresentInterstitial(const std::string& zoneId) {
    (void)zoneId;
    return false;
}
bool Aggregate::PresentVideo(const std::string& zoneId) {
    (void)zoneId;
    return false;
}
// The zone plays no part in the answer. True here does not promise a showing: PresentInterstitial
// returns false in the editor as well.
bool Aggregate::IsInterstitialAvaliable(const std::string& zoneId) const {
    (void)zoneId;
    return PlatformUtility::IsEditor();
}
bool Aggregate::IsVideoAvaliable(const std::string& zoneId) const {
    (void)zoneId;
    return PlatformUtility::IsEditor();
}

// "banner,timeout,3" has commas at 6 and 14, so the error is the 14 - 6 - 1 = 7 characters
// "timeout" and the ",3" is left out. "banner," gives an empty error, since substr may start
// exactly at the end of the text.
std::pair<std::string, std::string> Aggregate::SplitZoneError(const std::string& text) {
    size_t comma = text.find(',');
    if (comma == std::string::npos) return {text, std::string()};
    size_t next = text.find(',', comma + 1);
    return {text.substr(0, comma), text.substr(comma + 1, next == std::string::npos ? std::string::npos : next - comma - 1)};
}

// The result tells whether the method name is known, not whether an event was raised: an over-long
// message of a known method still returns true.
bool Aggregate::ReceiveMessage(std::string_view method, const std::string& argument) {
    using Handler = std::function<void(Aggregate&, const std::string&)>;
    // The table below is static and shared by all instances, so a handler holds just a pointer to
    // the event member and is given the Aggregate at each call; capturing this would tie it to the
    // first caller.
    auto zone = [](ZoneIdCallback Aggregate::*event) -> Handler {
        return [event](Aggregate& a, const std::string& text) { (a.*event).Invoke(text); };
    };
    auto zoneError = [](ZoneIdErrorCallback Aggregate::*event) -> Handler {
        return [event](Aggregate& a, const std::string& text) {
            auto [zoneId, error] = SplitZoneError(text);
            (a.*event).Invoke(zoneId, error);
        };
    };
    // Built on the first call. std::less<> lets find take the string_view without making a
    // std::string. Names match letter for letter, so a key such as "OnVideolDisplay" must stay
    // spelled as the message is, or that message falls to the false return.
    static const std::map<std::string, Handler, std::less<>> handlers = {
        {"OnLoadRemoteConfigSucccess", [](Aggregate& a, const std::string&) { a.LoadRemoteConfigSuccessCallback.Invoke(); }},
        {"OnLoadRemoteConfigFailed",
         [](Aggregate& a, const std::string& error) { a.LoadRemoteConfigErrorCallback.Invoke(error); }},
        {"OnBannerLoadSuccess", zone(&Aggregate::BannerLoadSuccessCallback)},
        {"OnBannerLoadError", zoneError(&Aggregate::BannerLoadErrorCallback)},
        {"OnBannerDisplay", zone(&Aggregate::BannerDisplayCallback)},
        {"OnBannerClick", zone(&Aggregate::BannerClickCallback)},
        {"OnBannerClose", zone(&Aggregate::BannerCloseCallback)},
        {"OnInterstitialLoadSuccess", zone(&Aggregate::InterstitialLoadSuccessCallback)},
        {"OnInterstitialLoadError", zoneError(&Aggregate::InterstitialLoadErrorCallback)},
        {"OnInterstitialDisplay", zone(&Aggregate::InterstitialDisplayCallback)},
        {"OnInterstitialDisplayError", zoneError(&Aggregate::InterstitialDisplayErrorCallback)},
        {"OnInterstitialClick", zone(&Aggregate::InterstitialClickCallback)},
        {"OnInterstitialClose", zone(&Aggregate::InterstitialCloseCallback)},
        {"OnVideoLoadSuccess", zone(&Aggregate::VideoLoadSuccessCallback)},
        {"OnVideoLoadError", zoneError(&Aggregate::VideoLoadErrorCallback)},
        {"OnVideolDisplay", zone(&Aggregate::VideolDisplayCallback)},
        {"OnVideoDisplayError", zoneError(&Aggregate::VideoDisplayErrorCallback)},
        {"OnVideoClick", zone(&Aggregate::VideoClickCallback)},
        {"OnVideoClose", zone(&Aggregate::VideoCloseCallback)},
        {"OnVideoComplete", zone(&Aggregate::VideoCompleteCallback)},
        {"OnVideoSkip", zone(&Aggregate::VideoSkipCallback)},
        {"OnSplashLoadSuccess", zone(&Aggregate::SplashLoadSuccessCallback)},
        {"OnSplashLoadError", zoneError(&Aggregate::SplashLoadErrorCallback)},
        {"OnSplashClick", zone(&Aggregate::SplashClickCallback)},
        {"OnSplashSkip", zone(&Aggregate::SplashSkipCallback)},
        {"OnSplashClose", zone(&Aggregate::SplashCloseCallback)},
        {"OnNativeExpressLoadSuccess", zone(&Aggregate::NativeExpressLoadSuccessCallback)},
        {"OnNativeExpressLoadError", zoneError(&Aggregate::NativeExpressLoadErrorCallback)},
        {"OnNativeExpressDisplay", zone(&Aggregate::NativeExpressDisplayCallback)},
        {"OnNativeExpressDisplayError", zoneError(&Aggregate::NativeExpressDisplayErrorCallback)},
        {"OnNativeExpressClick", zone(&Aggregate::NativeExpressClickCallback)},
        {"OnNativeExpressClose", zone(&Aggregate::NativeExpressCloseCallback)},
    };
    auto it = handlers.find(method);
    if (it == handlers.end()) return false;
    // Checked after the lookup, so an unknown method is refused without this log line. 4096 bytes
    // still pass and 4097 are dropped; the log gives the size, not the text.
    if (argument.size() > MaxMessageBytes) {
        Log::Warning(Str("AdQuay: '", method, "' of ", argument.size(), " bytes, over ", MaxMessageBytes, "; dropped"));
        return true;
    }
    it->second(*this, argument);
    return true;
}

}  // namespace AdQuay
