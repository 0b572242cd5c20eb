#pragma once
// A pooled effect with a lifetime, a short light flash and a sound picked at random from its
// list and played after a delay. It goes back to its pool when its lifetime is over.
#include <vector>

#include "engine/assets/WithFields.h"
#include "engine/core/Object.h"
#include "engine/scene/AudioClip.h"
#include "framework/pool/AEntity.h"

namespace engine {
class AudioSource;
class Light;
}  // namespace engine

class EFXEntity : public engine::WithFields<EFXEntity, AEntity<EFXEntity>> {
public:
    EFXEntity() { SetTypeName("EFXEntity"); }

    // Picks the sound (a cosmetic draw), lights the flash and starts the time again.
    void Init() override;
    EFXEntity* GetObject() override { return this; }

    float Time() const { return time; }
    // Moving the time on switches the flash off past lightDuration, plays the sound past
    // soundDelay and gives the entity back at lifeTime.
    void SetTime(float value);

    float lifeTime = 10;
    engine::Ref<engine::Light> lightFlash;
    float lightDuration = 0.02f;
    std::vector<engine::AudioClip> sounds;
    float soundDelay = 0;
    engine::Ref<engine::AudioSource> audioSource;

    static void Declare(engine::FieldsOf<EFXEntity>& f);

protected:
    void OnEnable() override { Init(); }
    void Update() override;

private:
    float time = 0;
};
