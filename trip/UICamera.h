#pragma once
// The camera that renders the UI canvas, for the widgets that project points to and from the
// screen, and that shows 3D models in the UI: the landed fish hanging on its line for the
// result screens, an aquarium fish for its detail view. It exists whenever a UI screen shows:
// the view manager makes sure of it when it starts. Its object is named "UICamera".
//
// A shown model moves to the layer "WatchFish", which this camera renders, under one of the
// anchors ("point", "start", "rod", "aqua": children of its object, made when a template
// does not give them). It holds at most one fish and one line, and is the one that releases
// them: each new SetFish or SetAquariumFish releases what it held, once.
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
    static constexpr const char* kModelLayer = "WatchFish";

    // Shows a landed fish hanging on its line (its mode already set by the caller);
    // (nullptr, nullptr) clears the view.
    void SetFish(Entity_Fish* fish, FishLine* line);
    // Shows an aquarium fish; nullptr clears it.
    void SetAquariumFish(engine::GameObject* fish);
    // Shows or hides the held fish.
    void OpenFish(bool v);

    engine::GameObject* HeldFish() const;
    FishLine* HeldLine() const;

    engine::Ref<engine::Camera> uicamera;  // set on a template, else the camera of this object
    engine::Ref<engine::GameObject> point, start, rod, aqua;  // anchors
    engine::Ref<engine::GameObject> rod_Object;               // a shown rod

    // Template fields
    static void Declare(engine::FieldsOf<UICamera>& f);

protected:
    void OnInit() override;
    void Update() override;

private:
    void MakeAnchors();
    void ReleaseFish();

    engine::Ref<engine::GameObject> fish;
    engine::Ref<FishLine> line;
};
