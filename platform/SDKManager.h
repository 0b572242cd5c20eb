#pragma once
// The game's facade over the platform SDKs. For now the store rating; ads and banners grow
// here with the platform work.
#include <functional>

class SDKManager {
public:
    // Opens the store rating and runs `rateOk` only once the platform says the player rated
    // (in the editor at once).
    static void GoRate(std::function<void()> rateOk);
};
