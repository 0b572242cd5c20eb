/*
 * Sends ad and rating requests to the bridge of the running build. The ad, splash and rating calls
 * first touch the singleton, whose constructor starts the interstitial clock, and then test the
 * platform flags. A bridge that is absent is tolerated: a rewarded video is then answered with
 * `noVideo`, while the other requests are dropped. Only the interstitial path reads and changes
 * the facade's own state, a count and an earliest time.
 */
#include "platform/SDKManager.h"

#include <utility>

#include "engine/Engine.h"
#include "engine/base/Log.h"
#include "engine/settings/SettingsStore.h"
#include "platform/AndroidSDKTool.h"
#include "platform/IOS_SDK.h"
#include "platform/MiniGameADSDK.h"
#include "platform/PlatformUtility.h"

using namespace engine;

namespace {
// Precondition: an engine is running. The constructor relies on this too, so the facade's first
// use must come within a run.
DateTime LocalNow() { return Engine::Current()->GetWallClock().Now(); }

// A mini-game build is a web build too: both reach the platform through the mini-game bridge.
bool IsWebBuild() { return PlatformUtility::IsWebGL() || PlatformUtility::isWX(); }

// Every operation is a use: the facade, and with it the interstitial clock, starts at the first.
void Created() { SDKManager::Instance(); }

// An empty callback is allowed and simply gets no answer.
void Answer(const std::function<void(bool)>& result, bool ok) {
    if (result) result(ok);
}
void NoVideo(const std::function<void()>& noVideo, const char* why) {
    Log::Info(Str("ShowRewardedVideo: no video (", why, ")"));
    if (noVideo) noVideo();
}
}  // namespace

// With a first use at 12:00, interstitials are refused until 12:03.
SDKManager::SDKManager() : 插屏广告可播时间(LocalNow().AddMinutes(MinutesBetweenInterstitials)) {}

std::string SDKManager::PlacementId(const std::string& placement) {
    Engine* e = Engine::Current();
    std::string key = PlacementKeyPrefix + placement;
    std::string id = e ? e->GetSettings().GetString(key, "") : std::string();
    // Accepts 1 to 64 bytes. An empty id starts out as false, and the loop below cannot turn it
    // back to true.
    bool printable = !id.empty() && id.size() <= MaxPlacementIdBytes;
    // Leaves only the ASCII characters 0x21 to 0x7e. Spaces, control characters and DEL fail, and
    // so do the bytes of non-ASCII UTF-8: where char is signed they are negative and fail the
    // first test, otherwise the second.
    for (char c : id) printable = printable && c > ' ' && c < 0x7f;
    if (!printable) {
        // Logs the key and the reason, but not the refused value.
        Log::Warning(Str("ad placement ", key, ": ", id.empty() ? "not set" : "not a short printable id", ", none used"));
        return "";
    }
    return id;
}

void SDKManager::ShowBanner(const std::string& id) {
    Created();
    if (PlatformUtility::IsEditor()) {
        Log::Info("ShowBanner");
        return;
    }
    if (IsWebBuild()) {
        if (MiniGameADSDK* bridge = MiniGameADSDK::Instance()) bridge->ShowBanner(id);
    } else if (PlatformUtility::IsIOS()) {
        if (IOS_SDK* bridge = IOS_SDK::Instance()) bridge->ShowBanner();
    } else if (PlatformUtility::IsAndroid()) {
        AndroidSDKTool* bridge = AndroidSDKTool::Instance();
        // `showAD` is the package's ad switch; when it is off the request ends here without a log
        // line.
        if (bridge && bridge->showAD) bridge->ShowBanner();
    }
}

void SDKManager::CloseBanner() {
    Created();
    if (PlatformUtility::IsEditor()) {
        Log::Info("CloseBanner");
        return;
    }
    if (IsWebBuild()) {
        if (MiniGameADSDK* bridge = MiniGameADSDK::Instance()) bridge->CloseBanner();
    } else if (PlatformUtility::IsIOS()) {
        if (IOS_SDK* bridge = IOS_SDK::Instance()) bridge->HideBanner();
    } else if (PlatformUtility::IsAndroid()) {
        AndroidSDKTool* bridge = AndroidSDKTool::Instance();
        if (bridge && bridge->showAD) bridge->HideBanner();
    }
}

void SDKManager::ShowRewardedVideo(const std::string& id, std::function<void(bool)> AdResault,
                                   std::function<void()> noVideo) {
    Created();
    if (PlatformUtility::IsEditor()) {
        Answer(AdResault, true);
        return;
    }
    if (IsWebBuild()) {
        MiniGameADSDK* bridge = MiniGameADSDK::Instance();
        if (!bridge) return NoVideo(noVideo, "no mini-game bridge");
        // The mini-game bridge's callback carries no result, so it is wrapped to report true. On
        // this route `AdResault` never gets false: a video that cannot be shown goes to `noVideo`.
        bridge->ShowRewardedVideo(id, [AdResault] { Answer(AdResault, true); }, std::move(noVideo));
    } else if (PlatformUtility::IsIOS()) {
        // The iOS bridge answers a request it cannot serve (switch off, none ready) with noVideo.
        IOS_SDK* bridge = IOS_SDK::Instance();
        if (!bridge) return NoVideo(noVideo, "no iOS bridge");
        // Wrapped so that Answer can absorb an empty `AdResault`.
        bridge->ShowVideo([AdResault](bool ok) { Answer(AdResault, ok); }, std::move(noVideo));
    } else if (PlatformUtility::IsAndroid()) {
        // Offered on every Android package: the package's ad switch is for banners and interstitials.
        AndroidSDKTool* bridge = AndroidSDKTool::Instance();
        if (!bridge) return NoVideo(noVideo, "no Android bridge");
        bridge->ShowVideo(std::move(AdResault), std::move(noVideo));
    } else {
        NoVideo(noVideo, "no platform");
    }
}

void SDKManager::ShowInterstitial(const std::string& id) {
    SDKManager& self = Instance();
    if (self.插屏广告剩余次数 <= 0) return;
    DateTime now = LocalNow();
    // The exact minute is allowed, since only an earlier time is refused. A refusal changes
    // neither the count nor the time.
    if (now < self.插屏广告可播时间) return;
    // Spent before the platform is tested, so a request that reaches no bridge also uses one up.
    // From a full budget, a request granted at 12:04 leaves 4 and makes 12:07 the next earliest
    // time.
    --self.插屏广告剩余次数;
    self.插屏广告可播时间 = now.AddMinutes(MinutesBetweenInterstitials);
    if (PlatformUtility::IsAndroid()) {
        AndroidSDKTool* bridge = AndroidSDKTool::Instance();
        if (bridge && bridge->showAD) bridge->ShowInterstitial();
    } else if (PlatformUtility::isWX()) {
        if (MiniGameADSDK* bridge = MiniGameADSDK::Instance()) bridge->ShowInterstitial(id);
    }
}

void SDKManager::ShowSplash() {
    // Comes before the platform test, so a splash request starts the interstitial clock on other
    // builds too.
    Created();
    if (!PlatformUtility::IsIOS()) return;
    if (IOS_SDK* bridge = IOS_SDK::Instance()) bridge->ShowSplash();
}

void SDKManager::DisplaySKOverlay(const std::string&) {}

void SDKManager::DismissSKOverlay() {}

void SDKManager::GoRate(std::function<void()> rateOk) {
    Created();
    if (PlatformUtility::IsEditor()) {
        if (rateOk) rateOk();
        return;
    }
    // One after the other, not as alternatives: a real build has exactly one flag set.
    if (PlatformUtility::IsIOS())
        if (IOS_SDK* bridge = IOS_SDK::Instance()) bridge->Rate(rateOk);
    // `rateOk` is copied into each bridge call, not moved, so the tests that follow still hold a
    // usable callback.
    if (PlatformUtility::IsAndroid())
        if (AndroidSDKTool* bridge = AndroidSDKTool::Instance()) bridge->GoRate(rateOk);
    if (PlatformUtility::isWX())
        if (MiniGameADSDK* bridge = MiniGameADSDK::Instance()) bridge->GoRate(rateOk);
}
