/*
 * Holds the switch for the minors' limit, recognises version texts and picks the shop's visibility
 * by platform.
 */
#include "platform/KVConfig.h"

#include <cctype>

#include "engine/base/Log.h"
#include "platform/AndroidSDKTool.h"
#include "platform/PlatformUtility.h"

bool KVConfig::AntiAddiction() const { return !PlatformUtility::IsEditor() && antiAddiction_; }

void KVConfig::SetAntiAddiction(bool on) {
    // Repeating the current value logs nothing.
    if (on == antiAddiction_) return;
    antiAddiction_ = on;
    engine::Log::Info(on ? "KVConfig.antiAddiction: on" : "KVConfig.antiAddiction: off");
}

bool KVConfig::IsVersionText(std::string_view text) {
    if (text.empty() || text.size() > 32) return false;
    int parts = 1;
    bool digit = false;
    for (char c : text) {
        if (c == '.') {
            // A dot must follow a digit, so ".1" and "1..2" fail here; "1." fails at the end,
            // where `digit` is false. "1.2.3" ends with three parts and passes.
            if (!digit) return false;
            digit = false;
            ++parts;
        } else if (std::isdigit(static_cast<unsigned char>(c))) {
            digit = true;
        } else {
            return false;
        }
    }
    return digit && parts <= 4;
}

bool KVConfig::ShowGiftAndShop() const {
    if (PlatformUtility::IsEditor()) return true;
    if (PlatformUtility::IsWebGL()) return ShowGift_ShowShop;
    // Until an Android bridge exists the shop stays hidden.
    if (PlatformUtility::IsAndroid()) return AndroidSDKTool::Instance() && AndroidSDKTool::Instance()->showPay;
    if (PlatformUtility::IsIOS()) return true;
    return false;
}
