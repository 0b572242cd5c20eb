/*
 * Forwards each request to the scene singleton that carries it out, and does nothing when that
 * singleton is absent.
 */
#include "trip/FishSceneEffects.h"

#include "engine/core/GameObject.h"
#include "platform/Vibration.h"
#include "trip/CameraEffect.h"
#include "trip/Entity_Effect.h"
#include "trip/Factory.h"

void FishSceneEffects::PlayWaterEffect(FishWaterEffect type, engine::Vector3 position) {
    Factory* factory = Factory::Instance();
    if (!factory) return;
    // Every type other than WaterJump takes the plop effect, so a new enum value would silently
    // plop until it gets its own case here.
    const Factory::EffectType kind =
        type == FishWaterEffect::WaterJump ? Factory::EffectType::WaterJump : Factory::EffectType::WaterFishPlop;
    if (Entity_Effect* effect = factory->GetEntityEffect(kind)) effect->transform().SetPosition(position);
}

void FishSceneEffects::Struggle() {
    if (Vibration* vibration = Vibration::Instance()) vibration->Struggle();
}

void FishSceneEffects::OnDisplayLandingCamRTT() {
    if (CameraEffect* camera = CameraEffect::Instance()) camera->OnDisplayLandingCamRTT();
}
