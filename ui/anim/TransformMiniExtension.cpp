/*
 * Forwards every shortcut to MiniOn with its target, end value, duration and curve unchanged; the
 * property type given as template argument decides what is animated. A whole-vector property takes
 * a vector target, while AxisOf narrows it to one component and takes a float, with index 0 for x,
 * 1 for y and 2 for z. Nothing is stored here, so the returned MiniAnim is the caller's hold on
 * the animation.
 */
#include "ui/anim/TransformMiniExtension.h"

#include "ui/anim/Shortcuts.h"

namespace MiniAnimation {

using detail::MiniOn;
using engine::RectTransform;
using engine::Transform;
using engine::Vector2;
using engine::Vector3;
using props::AxisOf;

// The target is relative to the parent: under an unrotated, unscaled parent at x 100, a target x
// of 30 ends at world x 130, whereas MiniMove with the same target ends at world x 30.
MiniAnim TransformMiniExtension::MiniLocalMove(Transform& transform, Vector3 targetPosi, float duration,
                                               MiniCurve curve) {
    return MiniOn<props::LocalPosition>(transform, targetPosi, duration, curve);
}
// The index must agree with the axis in the method's name; the compiler cannot tell a wrong one,
// since each axis takes a float.
MiniAnim TransformMiniExtension::MiniLocalMoveX(Transform& transform, float targetPosi, float duration,
                                                MiniCurve curve) {
    return MiniOn<AxisOf<props::LocalPosition, 0>>(transform, targetPosi, duration, curve);
}
MiniAnim TransformMiniExtension::MiniLocalMoveY(Transform& transform, float targetPosi, float duration,
                                                MiniCurve curve) {
    return MiniOn<AxisOf<props::LocalPosition, 1>>(transform, targetPosi, duration, curve);
}
MiniAnim TransformMiniExtension::MiniLocalMoveZ(Transform& transform, float targetPosi, float duration,
                                                MiniCurve curve) {
    return MiniOn<AxisOf<props::LocalPosition, 2>>(transform, targetPosi, duration, curve);
}

MiniAnim TransformMiniExtension::MiniMove(Transform& transform, Vector3 targetPosi, float duration,
                                          MiniCurve curve) {
    return MiniOn<props::Position>(transform, targetPosi, duration, curve);
}
// Under a rotated parent a change of world x can alter several local components, so this can
// interfere with a local one-axis move running on the same node.
MiniAnim TransformMiniExtension::MiniMoveX(Transform& transform, float targetPosi, float duration,
                                           MiniCurve curve) {
    return MiniOn<AxisOf<props::Position, 0>>(transform, targetPosi, duration, curve);
}
MiniAnim TransformMiniExtension::MiniMoveY(Transform& transform, float targetPosi, float duration,
                                           MiniCurve curve) {
    return MiniOn<AxisOf<props::Position, 1>>(transform, targetPosi, duration, curve);
}
MiniAnim TransformMiniExtension::MiniMoveZ(Transform& transform, float targetPosi, float duration,
                                           MiniCurve curve) {
    return MiniOn<AxisOf<props::Position, 2>>(transform, targetPosi, duration, curve);
}

// Each axis blends from its own start: from (1, 2, 1) to (3, 3, 3) an even blend stands at (2,
// 2.5, 2) halfway.
MiniAnim TransformMiniExtension::MiniScale(Transform& transform, Vector3 targetScale, float duration,
                                           MiniCurve curve) {
    return MiniOn<props::LocalScale>(transform, targetScale, duration, curve);
}
// Not the same as the vector form with three equal numbers, because UniformScale blends a single
// float. A node at (1, 2, 1) going to 3 starts from 1, so y drops to 1 at first, and halfway an
// even blend gives (2, 2, 2).
MiniAnim TransformMiniExtension::MiniScale(Transform& transform, float targetScale, float duration,
                                           MiniCurve curve) {
    return MiniOn<props::UniformScale>(transform, targetScale, duration, curve);
}
MiniAnim TransformMiniExtension::MiniScaleX(Transform& transform, float targetScale, float duration,
                                            MiniCurve curve) {
    return MiniOn<AxisOf<props::LocalScale, 0>>(transform, targetScale, duration, curve);
}
MiniAnim TransformMiniExtension::MiniScaleY(Transform& transform, float targetScale, float duration,
                                            MiniCurve curve) {
    return MiniOn<AxisOf<props::LocalScale, 1>>(transform, targetScale, duration, curve);
}
MiniAnim TransformMiniExtension::MiniScaleZ(Transform& transform, float targetScale, float duration,
                                            MiniCurve curve) {
    return MiniOn<AxisOf<props::LocalScale, 2>>(transform, targetScale, duration, curve);
}

// No adjusting function is passed here, unlike DORotate in Tweening.cpp, which moves the end to
// the short way round. From 0 to 270 this turns 270 degrees forward, while DORotate turns 90 back.
MiniAnim TransformMiniExtension::MiniRotate(Transform& transform, Vector3 targetRotate, float duration,
                                            MiniCurve curve) {
    // The engine takes Euler degrees directly; the blend runs on the degree values.
    return MiniOn<props::EulerAngles>(transform, targetRotate, duration, curve);
}

// The value is a Vector2, so z takes no part in the blend; MiniAncMove3D is the form that moves it
// too.
MiniAnim TransformMiniExtension::MiniAncMove(RectTransform& rectTrans, Vector2 targetPosition, float duration,
                                             MiniCurve curve) {
    return MiniOn<props::AnchoredPosition>(rectTrans, targetPosition, duration, curve);
}
MiniAnim TransformMiniExtension::MiniAncMoveX(RectTransform& rectTrans, float targetPosition, float duration,
                                              MiniCurve curve) {
    return MiniOn<AxisOf<props::AnchoredPosition, 0>>(rectTrans, targetPosition, duration, curve);
}
MiniAnim TransformMiniExtension::MiniAncMoveY(RectTransform& rectTrans, float targetPosition, float duration,
                                              MiniCurve curve) {
    return MiniOn<AxisOf<props::AnchoredPosition, 1>>(rectTrans, targetPosition, duration, curve);
}
MiniAnim TransformMiniExtension::MiniAncMove3D(RectTransform& rectTrans, Vector3 targetPosition, float duration,
                                               MiniCurve curve) {
    return MiniOn<props::AnchoredPosition3D>(rectTrans, targetPosition, duration, curve);
}
MiniAnim TransformMiniExtension::MiniAncMove3DX(RectTransform& rectTrans, float targetPosition, float duration,
                                                MiniCurve curve) {
    return MiniOn<AxisOf<props::AnchoredPosition3D, 0>>(rectTrans, targetPosition, duration, curve);
}
MiniAnim TransformMiniExtension::MiniAncMove3DY(RectTransform& rectTrans, float targetPosition, float duration,
                                                MiniCurve curve) {
    return MiniOn<AxisOf<props::AnchoredPosition3D, 1>>(rectTrans, targetPosition, duration, curve);
}
MiniAnim TransformMiniExtension::MiniAncMove3DZ(RectTransform& rectTrans, float targetPosition, float duration,
                                                MiniCurve curve) {
    return MiniOn<AxisOf<props::AnchoredPosition3D, 2>>(rectTrans, targetPosition, duration, curve);
}
// With anchors 200 apart, a target x of -20 ends at a width of 180; with the anchors at one point
// the target is the size itself.
MiniAnim TransformMiniExtension::MiniSizeDelta(RectTransform& rectTrans, Vector2 targetSize, float duration,
                                               MiniCurve curve) {
    return MiniOn<props::SizeDelta>(rectTrans, targetSize, duration, curve);
}

}  // namespace MiniAnimation
