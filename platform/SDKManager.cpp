#include "platform/SDKManager.h"

#include "engine/base/Log.h"
#include "platform/AndroidSDKTool.h"
#include "platform/PlatformUtility.h"

void SDKManager::GoRate(std::function<void()> rateOk) {
    if (PlatformUtility::IsEditor()) {
        if (rateOk) rateOk();
        return;
    }
    if (PlatformUtility::IsAndroid()) {
        if (AndroidSDKTool* bridge = AndroidSDKTool::Instance()) bridge->GoRate(std::move(rateOk));
        return;
    }
    // The iOS and mini-game stores have no native side on this machine: nothing is rated.
    engine::Log::Info("GoRate: no store rating on this platform");
}
