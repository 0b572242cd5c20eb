/*
 * Shows stamina as a fill amount and a scaling heart. Init resets both and shows the icon only
 * when the user's setting is on; each finite report then starts one scale tween and sets the fill.
 * isAnima picks the direction and is flipped by a callback 0.2 s later, so reports further apart
 * than that alternate growing and shrinking.
 */
#include "trip/PhysicsIcon.h"

#include <cmath>

#include "data/UserData.h"
#include "engine/assets/Fields.h"
#include "engine/base/Log.h"
#include "engine/base/Str.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "framework/RunFlags.h"
#include "ui/anim/Tweening.h"

using namespace engine;

// A bound belongs to the band above it: 0.6 is green, 0.3 yellow, 0 red.
float PhysicsIcon::BeatSeconds(float percent) {
    const RunFlags& run = RunFlags::Instance();
    if (percent >= 0.6f) return run.jumpvGreen;
    if (percent >= 0.3f) return run.jumpvYellow;
    if (percent >= 0) return run.jumpvRed;
    return 0;
}

void PhysicsIcon::Init() {
    if (Image* fill = fillImg.Get()) fill->SetFillAmount(1);
    if (GameObject* heart = heartTrans.Get()) heart->GetTransform().SetLocalScale(Vector3::one());
    gameObject().SetActive(UserData::IsOnPhysics);
}

void PhysicsIcon::SetPhysicsStatus(float percent) {
    Log::Info(Str("physics percent:", percent));
    if (!std::isfinite(percent)) {
        Log::Warning("PhysicsIcon: the stamina is not a number; the heart keeps its beat");
        return;
    }
    if (GameObject* heart = heartTrans.Get()) {
        Tweening::DOScale(heart->GetTransform(), isAnima ? 1.5f : 0.6f, BeatSeconds(percent));
        const bool grew = isAnima;
        // The callback runs later, when the icon may be gone, so it holds a Ref and checks it
        // instead of capturing this.
        Ref<PhysicsIcon> self(this);
        Tweening::NewSequence(*this).AppendInterval(0.2f).AppendCallback([self, grew] {
            if (PhysicsIcon* icon = self.Get()) grew ? icon->ChangeDir1() : icon->ChangeDir2();
        });
    }
    if (Image* fill = fillImg.Get()) fill->SetFillAmount(percent);
}

void PhysicsIcon::Declare(FieldsOf<PhysicsIcon>& f) {
    f.Field("fillImg", &PhysicsIcon::fillImg);
    f.Field("heartTrans", &PhysicsIcon::heartTrans);
    f.Field("isAnima", &PhysicsIcon::isAnima);
}
