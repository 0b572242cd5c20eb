/*
 * Turns pointer events into rotation of the globe. While dragging, only the direction of the
 * movement counts; on release its sideways size sets the length of the fling.
 */
#include "lobby/地图拖动.h"

#include <cmath>

#include "engine/assets/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/math/Quaternion.h"

using namespace engine;

void 地图拖动::Declare(FieldsOf<地图拖动>& f) { f.Field("地图trs", &地图拖动::地图trs); }

void 地图拖动::StopFling() {
    // Kill(false) leaves the globe at the angle it has reached instead of jumping to the end.
    if (_旋转tweener.IsActive()) _旋转tweener.Kill(false);
    _旋转tweener = Tweening::Tween();
}

void 地图拖动::OnPointerDown(PointerEventData&) { StopFling(); }

void 地图拖动::OnBeginDrag(PointerEventData&) { StopFling(); }

void 地图拖动::OnDrag(PointerEventData& data) {
    if (data.delta.SqrMagnitude() < kMinSqrMove) return;
    GameObject* globe = 地图trs.Get();
    if (!globe) return;
    Transform& t = globe->GetTransform();
    // At a frame time of 0.02 s an event turns the globe by 20 * 0.02 = 0.4 degrees, however far
    // the finger moved.
    const float degrees = (data.delta.x > 0 ? 1.f : -1.f) * kDegreesPerSecond * Time::DeltaTime();
    t.SetRotation(Quaternion::AngleAxis(degrees, Vector3::forward()) * t.Rotation());
}

void 地图拖动::OnEndDrag(PointerEventData& data) {
    GameObject* globe = 地图trs.Get();
    if (!globe) return;
    // The lift keeps the last movement; one below the jitter bound flings nothing, so a slow
    // drag leaves the globe where it is.
    const float x = data.delta.x;
    // A NaN would pass the size test, since comparisons with it are false, hence the separate
    // check.
    if (!std::isfinite(x) || data.delta.SqrMagnitude() < kMinSqrMove) return;
    StopFling();
    // A last movement of -50 turns the globe by -50 degrees in 50 * 0.03 = 1.5 seconds.
    _旋转tweener = Tweening::DOLocalRotate(globe->GetTransform(), Vector3{0, 0, x}, std::fabs(x) * kFlingSecondsPerDegree)
                       .SetRelative();
}
