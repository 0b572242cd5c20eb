#pragma once
// The camera that renders the UI canvas, for the widgets that project points to and from the
// screen. It exists whenever a UI screen shows: the view manager makes sure of it when it
// starts. Its showing of fish, rods and aquarium fish in the UI comes with the trip displays.
#include "engine/assets/WithFields.h"
#include "engine/core/Object.h"
#include "framework/singleton/MonoSingleton.h"

namespace engine {
class Camera;
}  // namespace engine

class Entity_Fish;
class FishLine;

class UICamera : public engine::WithFields<UICamera, Common::Singleton::MonoSingleton<UICamera>> {
public:
    engine::Ref<engine::Camera> uicamera;  // set on a template, else the camera of this object

    // Shows a landed fish hanging on its line; (nullptr, nullptr) clears the view.
    void SetFish(Entity_Fish* fish, FishLine* line);

    // Template fields
    static void Declare(engine::FieldsOf<UICamera>& f);

protected:
    void OnInit() override;
};
