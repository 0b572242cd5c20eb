#pragma once
// The one entry through which screens ask for ads and the store rating. Each request tests the
// build's platform flags in a fixed order and goes to the Android, iOS or mini-game bridge; in
// the editor it answers at once. The facade also keeps the run's interstitial budget: at most
// 5, at least 3 minutes apart on the local clock, the first no sooner than 3 minutes after the
// facade was first used. Nothing of it is stored: each run starts again.
#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/DateTime.h"
#include "framework/singleton/Singleton.h"

class SDKManager : public Common::Singleton::Singleton<SDKManager> {
public:
    static constexpr int32_t InterstitialsPerRun = 5;
    static constexpr double MinutesBetweenInterstitials = 3;
    // Placement ids are settings ("AdPlacement_" + the placement's name); none is built in.
    static constexpr const char* PlacementKeyPrefix = "AdPlacement_";
    static constexpr size_t MaxPlacementIdBytes = 64;

    // The placement's id from the settings; empty (logged) when none or a malformed one is set.
    static std::string PlacementId(const std::string& placement);

    // Banners
    static void ShowBanner(const std::string& id);
    static void CloseBanner();
    // A rewarded video. Exactly one of the callbacks runs once: `AdResault(true)` when it was
    // watched to the end, `AdResault(false)` when it failed or was cut short, `noVideo` when
    // there is none to show (a request the platform cannot serve is answered so at once).
    static void ShowRewardedVideo(const std::string& id, std::function<void(bool)> AdResault,
                                  std::function<void()> noVideo);
    // Within the budget, else nothing; spent on Android even when the package has no ads.
    static void ShowInterstitial(const std::string& id);
    static void ShowSplash();
    // The app-promotion overlay is not offered here.
    static void DisplaySKOverlay(const std::string& appid);
    static void DismissSKOverlay();
    // Opens the store rating and runs `rateOk` once the platform says the player rated (in the
    // editor at once).
    static void GoRate(std::function<void()> rateOk);

    int32_t 插屏广告剩余次数 = InterstitialsPerRun;  // interstitials still allowed in this run
    engine::DateTime 插屏广告可播时间;                // earliest local time of the next one

private:
    friend class Common::Singleton::Singleton<SDKManager>;
    SDKManager();
};
