/*
 * Runs a timed effect: Init picks a clip, lights the flash and rewinds the clock, then Update
 * advances the clock through SetTime. SetTime acts when the clock crosses a threshold, so a step
 * fires once per run and one large jump can fire several.
 */
#include "trip/EFXEntity.h"

#include "engine/assets/Fields.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/scene/AudioSource.h"
#include "engine/scene/Light.h"

using namespace engine;

void EFXEntity::Init() {
    if (AudioSource* source = audioSource.Get(); source && !sounds.empty())
        source->SetClip(sounds[Random::UI().Range(0, static_cast<int>(sounds.size()))]);
    if (Light* light = lightFlash.Get()) light->SetEnabled(true);
    time = 0;
}

void EFXEntity::SetTime(float value) {
    const float before = time;
    time = value;
    // With a duration of 0.02, a move from 0.016 to 0.033 crosses it and switches the light off. A
    // soundDelay of 0 is crossed by the first move past 0.
    if (Light* light = lightFlash.Get(); light && before <= lightDuration && time > lightDuration) light->SetEnabled(false);
    if (AudioSource* source = audioSource.Get(); source && before <= soundDelay && time > soundDelay) source->Play();
    // Comes last because it gives the entity up.
    if (before < lifeTime && time >= lifeTime) DestroyObject();
}

void EFXEntity::Update() {
    if (time < lifeTime) SetTime(time + engine::Time::DeltaTime());
}

void EFXEntity::Declare(FieldsOf<EFXEntity>& f) {
    f.Field("lifeTime", &EFXEntity::lifeTime);
    f.Field("lightFlash", &EFXEntity::lightFlash);
    f.Field("lightDuration", &EFXEntity::lightDuration);
    // Clip names.
    f.Custom(
        "sounds",
        [](EFXEntity& e, const Json& v, const FieldScope& s) {
            if (v.is_null()) return;
            if (!v.is_array()) {
                s.Mistyped("sounds", "a list of clip names");
                return;
            }
            // A list in the data replaces the old one; null or a mistyped value leaves it as it
            // was.
            e.sounds.clear();
            for (const Json& name : v)
                if (name.is_string()) e.sounds.push_back({name.get<std::string>(), 0});
        },
        [](const EFXEntity& from, EFXEntity& to) { to.sounds = from.sounds; });
    f.Field("soundDelay", &EFXEntity::soundDelay);
    f.Field("audioSource", &EFXEntity::audioSource);
}
