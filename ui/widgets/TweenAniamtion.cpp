/*
 * Adds up frame time in Update and deactivates the node in the frame where the sum reaches
 * closeTime.
 */
#include "ui/widgets/TweenAniamtion.h"

#include "engine/assets/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

using namespace engine;

void TweenAniamtion::Update() {
    // With closeTime 0 the test 0 > 0 fails at once, so the node stays shown; a negative value
    // does the same.
    if (!(closeTime > time_)) return;
    time_ += engine::Time::DeltaTime();
    if (time_ >= closeTime) gameObject().SetActive(false);
}

void TweenAniamtion::Declare(FieldsOf<TweenAniamtion>& f) {
    f.Field("closeTime", &TweenAniamtion::closeTime);
}
