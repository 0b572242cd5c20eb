/*
 * Restarts the node's TweenAnimation on enabling or on a direct Play call, and offers setters that
 * write the image's alpha and the node's scale at once.
 */
#include "ui/widgets/Tween.h"

#include "engine/assets/Fields.h"
#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "ui/anim/TweenAnimation.h"

using namespace engine;

void Tween::OnEnable() { Play(); }

void Tween::Play() {
    auto* animation = GetComponent<Tweening::TweenAnimation>();
    if (!animation) {
        Log::Warning(Str("Tween on '", Name(), "': no TweenAnimation on the same object; nothing to replay"));
        return;
    }
    animation->CreateTween().Play();  // CreateTween kills the tween it made before
}

// Without an Image on the node this does nothing and, unlike Play, logs nothing.
void Tween::SetAlpha(float alpha) {
    if (auto* image = GetComponent<Image>()) image->SetAlpha(alpha);
}

void Tween::SetScale(float scale) { transform().SetLocalScale({scale, scale, scale}); }

void Tween::Declare(FieldsOf<Tween>& f) {
    f.Listed();
}
