#pragma once
// Hides its node closeTime seconds (scaled) after it was shown; 0 never hides.
#include "engine/assets/WithFields.h"
#include "engine/core/Component.h"

class TweenAniamtion : public engine::WithFields<TweenAniamtion, engine::Behaviour> {
public:
    TweenAniamtion() { SetTypeName("TweenAniamtion"); }

    float closeTime = 0;
    float Time() const { return time_; }

    void OnEnable() override { time_ = 0; }
    void Update() override;

    static void Declare(engine::FieldsOf<TweenAniamtion>& f);

private:
    float time_ = 0;  // shown for this long
};
