#include "ui/widgets/文字控制Tween.h"

#include "engine/assets/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/scene/SkeletonAnimation.h"

using namespace engine;

void 文字控制Tween::OnEnable() {
    auto* skeleton = GetComponent<SkeletonAnimation>();
    if (!skeleton) return;
    // Initialised again with overwrite: emptied, the skeleton plays its start animation anew.
    skeleton->ClearTracks();
    skeleton->OnEnable();
}

void 文字控制Tween::Declare(FieldsOf<文字控制Tween>& f) {
    f.Listed();
}
