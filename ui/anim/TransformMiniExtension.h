#pragma once
// Shortcuts of the own tween engine for scene nodes: one call animates one property of a node
// from its current value to a target. One-axis shortcuts read the whole vector at every step
// and replace only their axis, so other code may move the other axes meanwhile.
#include "engine/core/GameObject.h"
#include "engine/math/Vector.h"
#include "engine/ui/RectTransform.h"
#include "ui/anim/MiniAnim.h"
#include "ui/anim/MiniCurve.h"

namespace MiniAnimation {

class TransformMiniExtension {
public:
    using Transform = engine::Transform;
    using Vector3 = engine::Vector3;
    using Vector2 = engine::Vector2;
    using RectTransform = engine::RectTransform;

    // Local position
    static MiniAnim MiniLocalMove(Transform& transform, Vector3 targetPosi, float duration,
                                  MiniCurve curve = MiniCurve::None);
    static MiniAnim MiniLocalMoveX(Transform& transform, float targetPosi, float duration,
                                   MiniCurve curve = MiniCurve::None);
    static MiniAnim MiniLocalMoveY(Transform& transform, float targetPosi, float duration,
                                   MiniCurve curve = MiniCurve::None);
    static MiniAnim MiniLocalMoveZ(Transform& transform, float targetPosi, float duration,
                                   MiniCurve curve = MiniCurve::None);
    // World position
    static MiniAnim MiniMove(Transform& transform, Vector3 targetPosi, float duration,
                             MiniCurve curve = MiniCurve::None);
    static MiniAnim MiniMoveX(Transform& transform, float targetPosi, float duration,
                              MiniCurve curve = MiniCurve::None);
    static MiniAnim MiniMoveY(Transform& transform, float targetPosi, float duration,
                              MiniCurve curve = MiniCurve::None);
    static MiniAnim MiniMoveZ(Transform& transform, float targetPosi, float duration,
                              MiniCurve curve = MiniCurve::None);
    // Local scale; the float form starts from the x scale and writes all three axes.
    static MiniAnim MiniScale(Transform& transform, Vector3 targetScale, float duration,
                              MiniCurve curve = MiniCurve::None);
    static MiniAnim MiniScale(Transform& transform, float targetScale, float duration,
                              MiniCurve curve = MiniCurve::None);
    static MiniAnim MiniScaleX(Transform& transform, float targetScale, float duration,
                               MiniCurve curve = MiniCurve::None);
    static MiniAnim MiniScaleY(Transform& transform, float targetScale, float duration,
                               MiniCurve curve = MiniCurve::None);
    static MiniAnim MiniScaleZ(Transform& transform, float targetScale, float duration,
                               MiniCurve curve = MiniCurve::None);
    // World rotation as Euler degrees, blended per component with no wrap-around: from 350 to
    // 10 the angle runs back through 180, and 1000 spins nearly three turns.
    static MiniAnim MiniRotate(Transform& transform, Vector3 targetRotate, float duration,
                               MiniCurve curve = MiniCurve::None);

    // UI rectangles: the anchored position (the pivot relative to the anchors)
    static MiniAnim MiniAncMove(RectTransform& rectTrans, Vector2 targetPosition, float duration,
                                MiniCurve curve = MiniCurve::None);
    static MiniAnim MiniAncMoveX(RectTransform& rectTrans, float targetPosition, float duration,
                                 MiniCurve curve = MiniCurve::None);
    static MiniAnim MiniAncMoveY(RectTransform& rectTrans, float targetPosition, float duration,
                                 MiniCurve curve = MiniCurve::None);
    // The anchored position with the local z
    static MiniAnim MiniAncMove3D(RectTransform& rectTrans, Vector3 targetPosition, float duration,
                                  MiniCurve curve = MiniCurve::None);
    static MiniAnim MiniAncMove3DX(RectTransform& rectTrans, float targetPosition, float duration,
                                   MiniCurve curve = MiniCurve::None);
    static MiniAnim MiniAncMove3DY(RectTransform& rectTrans, float targetPosition, float duration,
                                   MiniCurve curve = MiniCurve::None);
    static MiniAnim MiniAncMove3DZ(RectTransform& rectTrans, float targetPosition, float duration,
                                   MiniCurve curve = MiniCurve::None);
    // The size relative to the anchors
    static MiniAnim MiniSizeDelta(RectTransform& rectTrans, Vector2 targetSize, float duration,
                                  MiniCurve curve = MiniCurve::None);
};

}  // namespace MiniAnimation
