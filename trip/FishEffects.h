#pragma once
// What the hooked fish asks of the trip's effect factory, the phone's vibration and the landing
// camera. Those sit beside the fish in the trip; the trip binds them here, tests stand in.
#include "engine/math/Vector.h"

// The water effects a fish makes.
enum class FishWaterEffect {
    WaterJump,      // leaving the water
    WaterFishPlop,  // falling back in
};

class FishEffects {
public:
    virtual ~FishEffects() = default;
    // One pooled effect of that kind at a world position.
    virtual void PlayWaterEffect(FishWaterEffect type, engine::Vector3 position) = 0;
    // The buzz of a landed fish struggling.
    virtual void Struggle() = 0;
    // The landing camera shows its render texture again.
    virtual void OnDisplayLandingCamRTT() = 0;
};
