#include "platform/KVConfig.h"

#include "platform/AndroidSDKTool.h"
#include "platform/PlatformUtility.h"

bool KVConfig::AntiAddiction() const { return !PlatformUtility::IsEditor() && antiAddiction_; }

bool KVConfig::ShowGiftAndShop() const {
    if (PlatformUtility::IsEditor()) return true;
    if (PlatformUtility::IsWebGL()) return ShowGift_ShowShop;
    if (PlatformUtility::IsAndroid()) return AndroidSDKTool::Instance() && AndroidSDKTool::Instance()->showPay;
    if (PlatformUtility::IsIOS()) return true;
    return false;
}
