#pragma once
// Binds what the hooked fish asks for (FishEffects) to the trip scene: water effects from the
// effect factory, the struggle buzz from the vibration, the landing camera's hook. Each of
// those is a scene singleton looked up at the call, so one that is gone is simply skipped.
#include "trip/FishEffects.h"

class FishSceneEffects : public FishEffects {
public:
    void PlayWaterEffect(FishWaterEffect type, engine::Vector3 position) override;
    void Struggle() override;
    void OnDisplayLandingCamRTT() override;
};
