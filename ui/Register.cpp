#include "ui/Register.h"

#include "engine/Engine.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/Volume.h"
#include "ui/anim/TweenAnimation.h"
#include "ui/fit/FitNode.h"
#include "ui/fit/FitSize.h"
#include "ui/fit/FitView.h"
#include "ui/fit/LongScreenAdapter.h"
#include "ui/fit/RectLayoutAdapter.h"
#include "ui/form/UIFormDefault.h"
#include "ui/form/UISystemTest.h"
#include "ui/form/UIloader.h"
#include "ui/render/DualKawaseBlurFeature.h"
#include "ui/render/DualKawaseBlurVolume.h"
#include "ui/render/OtterGrab.h"
#include "ui/render/VolumeController.h"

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
    r.Register<VolumeController>("VolumeController");
    // The render features a renderer configuration may name, and the blur's volume component.
    engine::RenderPipeline& pipeline = engine::RenderPipeline::Ensure();
    pipeline.RegisterFeature<DualKawaseBlurFeature>("DualKawaseBlurFeature");
    pipeline.RegisterFeature<OtterGrab>("OtterGrab");
    engine::VolumeManager::Ensure().RegisterComponent<DualKawaseBlurVolume>("DualKawaseBlurVolume");
}
