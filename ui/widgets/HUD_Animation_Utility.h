#pragma once
// Reward effects of every screen: bursts of coin, diamond, energy and experience icons that
// fly from where a reward was granted to the matching counter of the top bar, and fireworks
// across the screen when a record is set.
//
// A burst asks for all its icons at once; each icon, once made, jumps to a scatter point near
// the start in 0.5 s, waits its turn (0, 0.2, 0.4, ... s in the order the icons became ready),
// flies to the end in 1 s, plays the arrival sound and is destroyed. onLinkage runs when icon 0
// has arrived; onComplate (experience only) after the last icon. Bursts run to their end
// whatever screen closes. The fireworks loop until StopAllAnimation.
#include <functional>
#include <string>

#include "engine/math/Vector.h"
#include "framework/singleton/WikiSingleton.h"

class HUD_Animation_Utility : public WikiSingleton<HUD_Animation_Utility> {
public:
    static constexpr int kArrivalSound = 49;  // "FX_HUDItem"
    static constexpr const char* kFireworksTemplate = "Fireworks_HUD";

    HUD_Animation_Utility() { SetTypeName("HUD_Animation_Utility"); }

    // Fly bursts (return at once; the icons appear when their instances are ready)
    // 倍数 × 5 coins; none for 倍数 <= 0.
    void CoinAnimation(engine::Vector2 startPos, engine::Vector2 endPos, std::function<void()> onLinkage, int 倍数);
    // 显示数 diamonds, at least 1 and at most 15.
    void DiamondAnimation(engine::Vector2 startPos, engine::Vector2 endPos, std::function<void()> onLinkage, int 显示数);
    void 体力Animation(engine::Vector2 startPos, engine::Vector2 endPos, std::function<void()> onLinkage);
    // 倍数 × 5 experience icons; onLinkage gets isLevel (the level rose with this experience).
    void EXP_Animation(engine::Vector2 startPos, engine::Vector2 endPos, std::function<void(bool)> onLinkage,
                       std::function<void()> onComplate, bool isLevel, int 倍数);

    // Fireworks
    void Fireworks_Animation();
    // Stops every fireworks loop; bursts already under way fly on.
    void StopAllAnimation();

    // How many icons a burst of each kind shows.
    static int CoinCount(int 倍数);
    static int DiamondCount(int 显示数);

private:
    void Fly(const std::string& key, int count, engine::Vector2 startPos, engine::Vector2 endPos,
             std::function<void()> onLinkage, std::function<void()> onComplate);
    engine::Task<> FireworksLoop();
    void LaunchFirework(engine::Vector3 position);
};
