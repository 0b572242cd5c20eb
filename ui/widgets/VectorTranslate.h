#pragma once
// Point conversions between the scene, the screen and UI rectangles.
//
// The game's UI camera renders the canvas, but this engine lays every canvas out in screen
// pixels whatever camera draws it (engine/ui/RectTransform.h), so between a UI rectangle and
// the screen the UI camera's projection is the identity: a screen point is projected straight
// along the view axis onto the rectangle's plane. Scene points go through the scene's main
// camera. A screen point that cannot reach the rectangle's plane (a rectangle turned edge-on)
// gives zero.
#include "engine/math/Vector.h"

namespace engine {
class RectTransform;
}

class VectorTranslate {
public:
    using Vector2 = engine::Vector2;
    using Vector3 = engine::Vector3;
    using RectTransform = engine::RectTransform;

    // The place of `from` as a local point of `at`.
    static Vector2 CalPositionAtRectTrans(const RectTransform& from, const RectTransform& at);
    // A UI world point as a local point of `at` (the guide places its highlight with it).
    static Vector2 CalPositionAtRectTrans(Vector3 worldPosi, const RectTransform& at);
    // A scene point, through the main camera, as a local point of `rect` (z 0).
    static Vector3 CalWorldPositionToLocalRect(const RectTransform& rect, Vector3 worldPosition);
    // The world point on the plane of `rt` under the screen point.
    static Vector3 ScreenPointToUIPoint(const RectTransform& rt, Vector2 screenPoint);
    // The local point of `rt` under the screen point.
    static Vector2 ScreenPointToAncPosi(const RectTransform& rt, Vector2 screenPoint);
    // The screen point of a UI world point.
    static Vector2 UIPointToScreenPoint(Vector3 worldPosi) { return {worldPosi.x, worldPosi.y}; }
};
