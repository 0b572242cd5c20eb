#include "ui/Register.h"

#include "engine/Engine.h"
#include "engine/assets/ComponentRegistry.h"
#include "ui/anim/TweenAnimation.h"
#include "ui/fit/FitNode.h"
#include "ui/fit/FitSize.h"
#include "ui/fit/FitView.h"
#include "ui/fit/LongScreenAdapter.h"
#include "ui/fit/RectLayoutAdapter.h"
#include "ui/form/UIFormDefault.h"
#include "ui/form/UISystemTest.h"
#include "ui/form/UIloader.h"

void RegisterUi(engine::Engine& engine) {
    engine::ComponentRegistry& r = engine.GetComponentRegistry();
    r.Register<Tweening::TweenAnimation>("TweenAnimation");
    r.Register<RectLayoutAdapter>("RectLayoutAdapter");
    r.Register<LongScreenAdapter>("LongScreenAdapter");
    r.Register<FitNode>("FitNode");
    r.Register<FitSize>("FitSize");
    r.Register<FitView>("FitView");
    r.Register<UIForm>("UIForm");
    r.Register<UIFormDefault>("UIFormDefault");
    r.Register<UIloader>("UIloader");
    r.Register<UISystemTest>("UISystemTest");
}
