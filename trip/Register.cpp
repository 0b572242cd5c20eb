/*
 * Makes the trip's component types known to the engine's component registry and tells the view
 * manager how to find the UI camera. Types are added by template argument alone, so each needs its
 * full definition from the includes above.
 */
#include "trip/Register.h"

#include "engine/Engine.h"
#include "engine/assets/ComponentRegistry.h"
#include "trip/AnimationEventTrigger.h"
#include "trip/CameraController.h"
#include "trip/CameraEffect.h"
#include "trip/DragSkill.h"
#include "trip/EFXEntity.h"
#include "trip/Energy.h"
#include "trip/Effect_Object.h"
#include "trip/Entity_Effect.h"
#include "trip/Entity_Fish.h"
#include "trip/Factory.h"
#include "trip/FishIcon.h"
#include "trip/FishLine.h"
#include "trip/FishState.h"
#include "trip/FishingHUDAnimation.h"
#include "trip/Foot_Splash.h"
#include "trip/LineEffect.h"
#include "trip/ParticleContrller.h"
#include "trip/PhysicsIcon.h"
#include "trip/Projectile.h"
#include "trip/Progress.h"
#include "trip/ReelConrllerEvent.h"
#include "trip/ReelController.h"
#include "trip/RodObject.h"
#include "trip/Tension.h"
#include "trip/TiredBtn.h"
#include "trip/UICamera.h"
#include "trip/鱼线耐久条.h"
#include "trip/ShowJerkScu.h"
#include "trip/TextBig.h"
#include "trip/TextDang.h"
#include "trip/View_Continue.h"
#include "trip/浮漂条.h"
#include "trip/甩杆条.h"
#include "ui/view/ViewManager.h"

// A new trip component needs its include and its own Add here.
void RegisterTrip(engine::Engine& engine) {
    // Held by reference, so the additions reach the engine's own registry.
    engine::ComponentRegistry& r = engine.GetComponentRegistry();
    r.Add<Entity_Fish>();
    r.Add<UICamera>();
    r.Add<RodObject>();
    r.Add<FishLine>();
    r.Add<LineEffect>();
    r.Add<CameraController>();
    r.Add<Factory>();
    r.Add<CameraEffect>();
    r.Add<AnimationEventTrigger>();
    r.Add<Entity_Effect>();
    r.Add<EFXEntity>();
    r.Add<Effect_Object>();
    r.Add<ParticleContrller>();
    r.Add<Foot_Splash>();
    r.Add<ReelController>();
    r.Add<ReelConrllerEvent>();
    r.Add<TiredBtn>();
    r.Add<FishIcon>();
    r.Add<FishState>();
    r.Add<PhysicsIcon>();
    r.Add<FishingHUDAnimation>();
    r.Add<Progress>();
    r.Add<Progress_Slider>();
    r.Add<鱼线耐久条>();
    r.Add<Tension>();
    r.Add<Energy>();
    r.Add<EnergyAnim>();
    r.Add<甩杆条>();
    r.Add<浮漂条>();
    r.Add<TextDang>();
    r.Add<TextBig>();
    r.Add<DragSkill>();
    r.Add<ShowJerkScu>();
    r.Add<View_Continue>();
    // The full name is needed because the class sits in a namespace that is also called
    // Projectile.
    r.Add<PrismFramework::Projectile::Projectile>();

    // The view manager keeps the UI camera whenever UI shows.
    wrn::Assets::Scripts::View::ViewManager::SetUiCamera(engine, []() -> engine::Transform* {
        // Looked up on each call and not captured, since the camera may not exist yet when this is
        // registered and may be replaced later. Without one the answer is null, which the view
        // manager receives as it is.
        UICamera* camera = UICamera::Instance();
        return camera ? &camera->transform() : nullptr;
    });
}
