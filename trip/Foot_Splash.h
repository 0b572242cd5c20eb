#pragma once
// Splash particles and sounds for the steps of a model, called by its clip events. A foot
// splashes at most once per 0.4 s of game time.
#include "engine/assets/WithFields.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class AudioSource;
class ParticleSystem;
}  // namespace engine

class Foot_Splash : public engine::WithFields<Foot_Splash, engine::Behaviour> {
public:
    static constexpr int kGuardMs = 400;

    Foot_Splash() { SetTypeName("Foot_Splash"); }

    void LeftFootSplash();
    void RightFootSplash();

    // Clip events reach the model's components by function name.
    bool ReceiveMessage(std::string_view method, const std::string& argument) override;

    engine::Ref<engine::ParticleSystem> LeftFootSplashParticles;
    engine::Ref<engine::ParticleSystem> LeftFootRippleParticles;
    engine::Ref<engine::ParticleSystem> LeftFootDropletParticles;
    engine::Ref<engine::ParticleSystem> RightFootSplashParticles;
    engine::Ref<engine::ParticleSystem> RightFootRippleParticles;
    engine::Ref<engine::ParticleSystem> RightFootDropletParticles;
    engine::Ref<engine::AudioSource> SplashAudio_A;  // left
    engine::Ref<engine::AudioSource> SplashAudio_B;  // right
    int leftIsSplashing = 0;
    int rightIsSplashing = 0;

    static void Declare(engine::FieldsOf<Foot_Splash>& f);

private:
    void Splash(int& guard, engine::ParticleSystem* a, engine::ParticleSystem* b, engine::ParticleSystem* c,
                engine::AudioSource* sound);
};
