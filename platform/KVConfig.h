#pragma once
// Build switches. They start with the values below and the platform bridges overwrite them
// from their online parameters; each run starts again from these values.
#include <cstdint>
#include <string_view>

#include "framework/singleton/Singleton.h"

class KVConfig : public Common::Singleton::Singleton<KVConfig> {
public:
    // Real-name registration and the minors' play-time limit: off in the editor, else the
    // stored switch.
    bool AntiAddiction() const;
    // Logs each change: the switch decides whether minors are held to their play-time limit.
    void SetAntiAddiction(bool on);
    // A version as the online parameters write it: one to four dot-separated numbers ("1.2.3").
    static bool IsVersionText(std::string_view text);
    // Shop offers, gift entries and the top bar's shop buttons (GlobalData::ShowGift_ShowShop):
    // shown in the editor and on iOS, on the web by the switch below, on Android as the
    // channel's package says (its showPay), and nowhere else.
    bool ShowGiftAndShop() const;

    int32_t EvaluationNumEveryDay = 4;  // rating prompts allowed per day
    bool ShowGift_ShowShop = false;     // shop and gift display (web builds)
    bool promoteFormActive = false;     // cross-promotion screen enabled
    int32_t promotePropEachWin = 2;     // cross-promotion reward per win

private:
    friend class Common::Singleton::Singleton<KVConfig>;
    KVConfig() = default;

    bool antiAddiction_ = true;
};
