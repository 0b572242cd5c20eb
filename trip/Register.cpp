#include "trip/Register.h"

#include "engine/Engine.h"
#include "engine/assets/ComponentRegistry.h"
#include "trip/CameraController.h"
#include "trip/Entity_Fish.h"
#include "trip/Factory.h"
#include "trip/FishLine.h"
#include "trip/RodObject.h"
#include "trip/UICamera.h"
#include "ui/view/ViewManager.h"

void RegisterTrip(engine::Engine& engine) {
    engine::ComponentRegistry& r = engine.GetComponentRegistry();
    r.Add<Entity_Fish>();
    r.Add<UICamera>();
    r.Add<RodObject>();
    r.Add<FishLine>();
    r.Add<CameraController>();
    r.Add<Factory>();

    // The view manager keeps the UI camera whenever UI shows.
    wrn::Assets::Scripts::View::ViewManager::SetUiCamera(engine, []() -> engine::Transform* {
        UICamera* camera = UICamera::Instance();
        return camera ? &camera->transform() : nullptr;
    });
}
