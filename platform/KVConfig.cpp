#include "platform/KVConfig.h"

#include "engine/base/Log.h"
#include "platform/AndroidSDKTool.h"
#include "platform/PlatformUtility.h"

bool KVConfig::AntiAddiction() const { return !PlatformUtility::IsEditor() && antiAddiction_; }

void KVConfig::SetAntiAddiction(bool on) {
    if (on == antiAddiction_) return;
    antiAddiction_ = on;
    engine::Log::Info(on ? "KVConfig.antiAddiction: on" : "KVConfig.antiAddiction: off");
}

bool KVConfig::ShowGiftAndShop() const {
    if (PlatformUtility::IsEditor()) return true;
    if (PlatformUtility::IsWebGL()) return ShowGift_ShowShop;
    if (PlatformUtility::IsAndroid()) return AndroidSDKTool::Instance() && AndroidSDKTool::Instance()->showPay;
    if (PlatformUtility::IsIOS()) return true;
    return false;
}
