#include "trip/UICamera.h"

#include "engine/assets/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/scene/Camera.h"

using namespace engine;

void UICamera::OnInit() {
    if (uicamera) return;
    Camera* camera = gameObject().GetComponent<Camera>();
    if (!camera) {
        // An overlay of the UI layer only, stacked on the scene's camera by the login state.
        camera = gameObject().AddComponent<Camera>();
        camera->SetOrthographic(true);
        camera->SetCullingMask(1 << Layers::UI);
        camera->SetClearFlags(CameraClearFlags::Depth);
        camera->SetRenderType(CameraRenderType::Overlay);
    }
    uicamera = camera;
}

void UICamera::Declare(FieldsOf<UICamera>& f) {
    f.Field("uicamera", &UICamera::uicamera);
}

void UICamera::SetFish(Entity_Fish*, FishLine*) {
    // The landed fish's view comes with the trip displays.
}
