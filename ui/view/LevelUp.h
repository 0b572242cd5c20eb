#pragma once
// The level-up of the player, one way for every screen whose experience flight raises the
// level: 10 energy and the reached level's coins credited, the upgrade sound and fireworks,
// and the "View_Popup_Levelup" popup showing those coins. Closing it stops the fireworks and
// announces the first fishing ground whose level is the new level, if any.
#include <cstdint>
#include <functional>

#include "engine/core/Connection.h"

class View_Popup;

class LevelUp {
public:
    static constexpr const char* kPopupKey = "View_Popup_Levelup";
    static constexpr int32_t kHook = 10;
    static constexpr int32_t kSound = 50;  // "FX_Upgrade"

    // The bonus of the level reached: 10 energy and the level row's coins (the amount the popup
    // shows), credited now. Returns those coins.
    static int32_t 升级奖励(uint16_t newLevel);

    // The bonus, the sound and fireworks, and the popup. `onOpened` sees the popup in its
    // pre-open step; `onClose` runs when its button closes it, before the ground's
    // announcement. Both belong to `owner`: not called once it is gone.
    static void Celebrate(const engine::Owner& owner, uint16_t newLevel, std::function<void(View_Popup*)> onOpened,
                          std::function<void()> onClose);
};
