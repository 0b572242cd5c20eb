#include "ui/Register.h"

#include "engine/Engine.h"
#include "engine/assets/ComponentRegistry.h"
#include "ui/anim/TweenAnimation.h"

void RegisterUi(engine::Engine& engine) {
    engine.GetComponentRegistry().Register<Tweening::TweenAnimation>("TweenAnimation");
}
