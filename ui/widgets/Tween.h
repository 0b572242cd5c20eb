#pragma once
// Replays the tween set up on the same node (Tweening::TweenAnimation) from its beginning
// every time the node is shown.
#include "engine/assets/WithFields.h"
#include "engine/core/Component.h"

class Tween : public engine::WithFields<Tween, engine::Behaviour> {
public:
    Tween() { SetTypeName("Tween"); }

    // Kills the node's tween, builds it again from its settings and plays it.
    void Play();
    // The image on the same node gets this alpha; the node this uniform scale.
    void SetAlpha(float alpha);
    void SetScale(float scale);

    void OnEnable() override;

    static void Declare(engine::FieldsOf<Tween>& f);
};
