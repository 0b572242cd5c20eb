#include "trip/Register.h"

#include "engine/Engine.h"
#include "engine/assets/ComponentRegistry.h"
#include "trip/CameraController.h"
#include "trip/Entity_Fish.h"
#include "trip/Factory.h"
#include "trip/FishLine.h"
#include "trip/RodObject.h"
#include "trip/UICamera.h"

void RegisterTrip(engine::Engine& engine) {
    engine::ComponentRegistry& r = engine.GetComponentRegistry();
    r.Add<Entity_Fish>();
    r.Add<UICamera>();
    r.Add<RodObject>();
    r.Add<FishLine>();
    r.Add<CameraController>();
    r.Add<Factory>();
}
