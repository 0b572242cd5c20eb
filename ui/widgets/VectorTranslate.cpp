#include "ui/widgets/VectorTranslate.h"

#include <cmath>
#include <optional>

#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/scene/Camera.h"
#include "engine/ui/RectTransform.h"

using namespace engine;

namespace {
// Where the view ray through a screen point meets the rectangle's plane.
std::optional<Vector3> OnPlane(const RectTransform& rt, Vector2 screen) {
    const Transform& t = rt.transform();
    // The pivot as the layout places it now (reading it brings the rectangles above in step).
    const Vector2 pivot = rt.LocalToScreenPoint({0, 0});
    const Vector3 origin{pivot.x, pivot.y, t.Position().z};
    const Vector3 normal = t.Forward();
    if (std::fabs(normal.z) < 1e-6f) return std::nullopt;
    // The ray (screen.x, screen.y, z) along +z: solve normal · (p - origin) = 0 for z.
    const float z = origin.z - (normal.x * (screen.x - origin.x) + normal.y * (screen.y - origin.y)) / normal.z;
    return Vector3{screen.x, screen.y, z};
}
}  // namespace

Vector3 VectorTranslate::ScreenPointToUIPoint(const RectTransform& rt, Vector2 screenPoint) {
    return OnPlane(rt, screenPoint).value_or(Vector3::zero());
}

Vector2 VectorTranslate::ScreenPointToAncPosi(const RectTransform& rt, Vector2 screenPoint) {
    auto world = OnPlane(rt, screenPoint);
    if (!world) return Vector2::zero();
    const Vector3 local = rt.transform().InverseTransformPoint(*world);
    return {local.x, local.y};
}

Vector2 VectorTranslate::CalPositionAtRectTrans(const RectTransform& from, const RectTransform& at) {
    const Vector2 pivot = from.LocalToScreenPoint({0, 0});
    return CalPositionAtRectTrans(Vector3{pivot.x, pivot.y, from.transform().Position().z}, at);
}

Vector2 VectorTranslate::CalPositionAtRectTrans(Vector3 worldPosi, const RectTransform& at) {
    return ScreenPointToAncPosi(at, UIPointToScreenPoint(worldPosi));
}

Vector3 VectorTranslate::CalWorldPositionToLocalRect(const RectTransform& rect, Vector3 worldPosition) {
    Camera* camera = Camera::Main();
    if (!camera) {
        Log::Warning("VectorTranslate: no main camera to project a scene point; zero used");
        return Vector3::zero();
    }
    const Vector3 screen = camera->WorldToScreenPoint(worldPosition);
    const Vector2 local = ScreenPointToAncPosi(rect, {screen.x, screen.y});
    return {local.x, local.y, 0};
}
