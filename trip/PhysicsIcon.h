#pragma once
// The player's stamina heart on the fight HUD: the fill shows the stamina, and each report
// beats the heart, growing and shrinking in turn, slower the lower the stamina.
#include "engine/assets/WithFields.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "trip/FightWidgets.h"

namespace engine {
class Image;
}

class PhysicsIcon : public engine::WithFields<PhysicsIcon, engine::Behaviour>, public IPhysicsIcon {
public:
    PhysicsIcon() { SetTypeName("PhysicsIcon"); }

    void Init() override;
    void SetPhysicsStatus(float percent) override;
    void ChangeDir1() { isAnima = false; }
    void ChangeDir2() { isAnima = true; }
    // Seconds of one beat at a stamina: the run's green, yellow or red beat; 0 below 0.
    static float BeatSeconds(float percent);

    engine::Ref<engine::Image> fillImg;
    engine::Ref<engine::GameObject> heartTrans;
    bool isAnima = true;  // the next beat grows the heart

    static void Declare(engine::FieldsOf<PhysicsIcon>& f);
};
