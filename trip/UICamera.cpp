/*
 * Sets up the UI's overlay camera and hangs 3D models under its anchors. OnInit makes the anchors
 * and the camera; SetFish and SetAquariumFish then put a model on the layer this camera renders
 * and parent it, and Update steps the held line. Fish and line are kept as checked references, so
 * one destroyed elsewhere reads as null and is passed over.
 */
#include "trip/UICamera.h"

#include "engine/assets/Fields.h"
#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/Time.h"
#include "engine/scene/Camera.h"
#include "engine/scene/LineRenderer.h"
#include "trip/Entity_Fish.h"
#include "trip/FishLine.h"

using namespace engine;

namespace {

// Recurses because setting the layer of a parent does not change its children, and the camera's
// mask tests the layer of each rendered object.
void SetLayerDeep(GameObject& g, int layer) {
    g.SetLayer(layer);
    Transform& t = g.GetTransform();
    for (int k = 0; k < t.ChildCount(); ++k) SetLayerDeep(t.GetChild(k).gameObject(), layer);
}

}  // namespace

void UICamera::OnInit() {
    // Comes before the early return, so the anchors exist even when a template supplies the
    // camera.
    MakeAnchors();
    if (uicamera) return;
    Camera* camera = gameObject().GetComponent<Camera>();
    if (!camera) {
        // An overlay of the UI layer and the shown models, stacked on the scene's camera by
        // the login state.
        camera = gameObject().AddComponent<Camera>();
        camera->SetOrthographic(true);
        camera->SetCullingMask((1 << Layers::UI) | Layers::Mask(kModelLayer));
        // Clears depth only: the scene's picture stays behind the models, but its depth cannot
        // hide them.
        camera->SetClearFlags(CameraClearFlags::Depth);
        camera->SetRenderType(CameraRenderType::Overlay);
    }
    uicamera = camera;
}

void UICamera::MakeAnchors() {
    // In front of the camera; a template places its own.
    struct Anchor {
        Ref<GameObject> UICamera::*field;
        const char* name;
        Vector3 at;
    };
    const Anchor anchors[] = {{&UICamera::point, "point", {0, 0, 10}},
                              {&UICamera::start, "start", {0, 3, 10}},
                              {&UICamera::rod, "rod", {0, 0, 10}},
                              {&UICamera::aqua, "aqua", {0, 0, 10}}};
    for (const Anchor& a : anchors) {
        // An anchor set by the template wins, then a child of that name, which keeps its own
        // position; only one created here is moved to the default place.
        if ((this->*a.field).Get()) continue;
        Transform* found = transform().Find(a.name);
        GameObject* anchor = found ? &found->gameObject() : GameObject::Create(a.name, &transform());
        if (!found) anchor->GetTransform().SetLocalPosition(a.at);
        this->*a.field = anchor;
    }
}

void UICamera::ReleaseFish() {
    if (GameObject* held = fish.Get()) Destroy(held);
    fish.Reset();
}

void UICamera::SetFish(Entity_Fish* entity_Fish, FishLine* fishLine) {
    if (FishLine* held = line.Get()) {
        held->Clear();
        Destroy(&held->gameObject());
        line.Reset();
        ReleaseFish();
    }
    if (!entity_Fish) {
        if (fishLine) Log::Warning("UICamera.SetFish: a line without a fish is not shown");
        // The refused line is neither stored nor destroyed, so it stays with the caller.
        return;
    }
    const int layer = Layers::NameToLayer(kModelLayer);
    GameObject& model = entity_Fish->gameObject();
    fish = &model;
    SetLayerDeep(model, layer);
    GameObject* anchor = point.Get();
    Transform& t = model.GetTransform();
    if (anchor) {
        t.SetParent(&anchor->GetTransform());
        entity_Fish->SetFishPos(anchor->GetTransform().Position());
    }
    // Set after parenting, since these values are relative to the anchor and a change of parent
    // may rewrite them.
    t.SetLocalScale(Vector3::one());
    t.SetLocalEulerAngles({0, 90, 0});
    if (!fishLine) return;
    line = fishLine;
    if (auto* renderer = fishLine->gameObject().GetComponent<LineRenderer>()) renderer->SetSortingOrder(100);
    SetLayerDeep(fishLine->gameObject(), layer);
    GameObject* mouth = entity_Fish->m_MouthDummy.Get();
    // The fish's own mouth reference comes first; the child found by name is the fallback.
    if (!mouth)
        if (Transform* found = t.Find("Fish_mouth")) mouth = &found->gameObject();
    fishLine->SetUp(start.Get(), mouth, 2, 3);
}

void UICamera::SetAquariumFish(GameObject* aquariumFish) {
    ReleaseFish();
    if (!aquariumFish) return;
    fish = aquariumFish;
    const int layer = Layers::NameToLayer(kModelLayer);
    Transform& t = aquariumFish->GetTransform();
    for (int k = 0; k < t.ChildCount(); ++k) t.GetChild(k).gameObject().SetLayer(layer);
    // Parented without keeping the world pose; the local values below then put the fish exactly on
    // the anchor.
    if (GameObject* anchor = aqua.Get()) t.SetParent(&anchor->GetTransform(), false);
    t.SetLocalPosition(Vector3::zero());
    t.SetLocalScale(Vector3::one());
    t.SetLocalEulerAngles(Vector3::zero());
}

GameObject* UICamera::HeldFish() const { return fish.Get(); }
FishLine* UICamera::HeldLine() const { return line.Get(); }

void UICamera::OpenFish(bool v) {
    if (GameObject* held = fish.Get()) held->SetActive(v);
}

void UICamera::Update() {
    // The line's simulation counts in frames of 60 per second.
    if (FishLine* held = line.Get()) held->OnUpdate(Time::DeltaTime() * 60);
}

void UICamera::Declare(FieldsOf<UICamera>& f) {
    f.Field("uicamera", &UICamera::uicamera);
    f.Field("point", &UICamera::point);
    f.Field("start", &UICamera::start);
    f.Field("rod", &UICamera::rod);
    f.Field("aqua", &UICamera::aqua);
}
