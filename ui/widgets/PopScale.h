#pragma once
// The pop-in of a panel inside a screen: its body scales from 0 over 0.2 s. The tween is made
// at the first opening, kept paused between uses (it dies with the body) and played backwards
// to close; the panel hides itself once the closing wait is over.
#include "engine/core/Object.h"
#include "ui/anim/Tweening.h"

namespace engine {
class GameObject;
}

class PopScale {
public:
    static constexpr float kSeconds = 0.2f;
    static constexpr int kCloseWaitMs = 200;

    // Plays the scale-in of `body` forwards, from where it stands; the first call makes the
    // tween towards the body's scale at that moment.
    void PlayForward(engine::GameObject& body);
    // Plays it again from 0.
    void Restart(engine::GameObject& body);
    // Plays it back towards 0 (nothing before the first opening).
    void PlayBackwards();

private:
    Tweening::Tween& Made(engine::GameObject& body);

    Tweening::Tween tween_;
    engine::Ref<engine::GameObject> body_;  // the body the tween was made on
};
