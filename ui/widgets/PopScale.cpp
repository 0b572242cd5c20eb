/*
 * Keeps one reusable tween for the current body and makes it anew when it has died or another body
 * is passed.
 */
#include "ui/widgets/PopScale.h"

#include "engine/core/GameObject.h"

using namespace engine;

Tweening::Tween& PopScale::Made(GameObject& body) {
    if (!tween_.IsActive() || body_.Get() != &body) {
        tween_.Kill();  // of a body the panel no longer shows
        // Without SetAutoKill(false) the tween would end with its first run and could not be
        // played backwards.
        tween_ = Tweening::DOScale(body.GetTransform(), 0.f, kSeconds).From().SetAutoKill(false).Pause();
        body_ = &body;
    }
    return tween_;
}

void PopScale::PlayForward(GameObject& body) { Made(body).PlayForward(); }

void PopScale::Restart(GameObject& body) { Made(body).Restart(); }

void PopScale::PlayBackwards() {
    if (tween_.IsActive()) tween_.PlayBackwards();
}
