#include "ui/anim/TransformMiniExtension.h"

#include "ui/anim/ShortcutTarget.h"

namespace MiniAnimation {

using engine::Transform;
using engine::Vector3;
using engine::RectTransform;
using engine::Vector2;
using detail::MiniOn;
using detail::MiniOnNode;

namespace {
// Axis shortcuts: read the whole vector each step, replace one component.
template <int Axis, class Read, class Write>
MiniAnim AxisOf(Transform& t, Read read, Write write, float target, float duration, MiniCurve curve) {
    return MiniOnNode<float>(
        t, [read](Transform& n) { return read(n)[Axis]; },
        [read, write](Transform& n, float v) {
            Vector3 p = read(n);
            p[Axis] = v;
            write(n, p);
        },
        target, duration, curve);
}

// The same for UI rectangles, which are engine objects of their own.
template <class V, int Axis, class Read, class Write>
MiniAnim RectAxisOf(RectTransform& r, Read read, Write write, float target, float duration, MiniCurve curve) {
    return MiniOn<float>(
        r, [read](RectTransform& n) { return read(n)[Axis]; },
        [read, write](RectTransform& n, float v) {
            V p = read(n);
            p[Axis] = v;
            write(n, p);
        },
        target, duration, curve);
}

constexpr auto kAnc = [](RectTransform& r) { return r.AnchoredPosition(); };
constexpr auto kSetAnc = [](RectTransform& r, Vector2 v) { r.SetAnchoredPosition(v); };
constexpr auto kAnc3 = [](RectTransform& r) { return r.AnchoredPosition3D(); };
constexpr auto kSetAnc3 = [](RectTransform& r, Vector3 v) { r.SetAnchoredPosition3D(v); };

constexpr auto kLocalPos = [](Transform& n) { return n.LocalPosition(); };
constexpr auto kSetLocalPos = [](Transform& n, Vector3 v) { n.SetLocalPosition(v); };
constexpr auto kPos = [](Transform& n) { return n.Position(); };
constexpr auto kSetPos = [](Transform& n, Vector3 v) { n.SetPosition(v); };
constexpr auto kScale = [](Transform& n) { return n.LocalScale(); };
constexpr auto kSetScale = [](Transform& n, Vector3 v) { n.SetLocalScale(v); };
}  // namespace

MiniAnim TransformMiniExtension::MiniLocalMove(Transform& transform, Vector3 targetPosi, float duration,
                                               MiniCurve curve) {
    return MiniOnNode<Vector3>(transform, kLocalPos, kSetLocalPos, targetPosi, duration, curve);
}
MiniAnim TransformMiniExtension::MiniLocalMoveX(Transform& transform, float targetPosi, float duration,
                                                MiniCurve curve) {
    return AxisOf<0>(transform, kLocalPos, kSetLocalPos, targetPosi, duration, curve);
}
MiniAnim TransformMiniExtension::MiniLocalMoveY(Transform& transform, float targetPosi, float duration,
                                                MiniCurve curve) {
    return AxisOf<1>(transform, kLocalPos, kSetLocalPos, targetPosi, duration, curve);
}
MiniAnim TransformMiniExtension::MiniLocalMoveZ(Transform& transform, float targetPosi, float duration,
                                                MiniCurve curve) {
    return AxisOf<2>(transform, kLocalPos, kSetLocalPos, targetPosi, duration, curve);
}

MiniAnim TransformMiniExtension::MiniMove(Transform& transform, Vector3 targetPosi, float duration,
                                          MiniCurve curve) {
    return MiniOnNode<Vector3>(transform, kPos, kSetPos, targetPosi, duration, curve);
}
MiniAnim TransformMiniExtension::MiniMoveX(Transform& transform, float targetPosi, float duration,
                                           MiniCurve curve) {
    return AxisOf<0>(transform, kPos, kSetPos, targetPosi, duration, curve);
}
MiniAnim TransformMiniExtension::MiniMoveY(Transform& transform, float targetPosi, float duration,
                                           MiniCurve curve) {
    return AxisOf<1>(transform, kPos, kSetPos, targetPosi, duration, curve);
}
MiniAnim TransformMiniExtension::MiniMoveZ(Transform& transform, float targetPosi, float duration,
                                           MiniCurve curve) {
    return AxisOf<2>(transform, kPos, kSetPos, targetPosi, duration, curve);
}

MiniAnim TransformMiniExtension::MiniScale(Transform& transform, Vector3 targetScale, float duration,
                                           MiniCurve curve) {
    return MiniOnNode<Vector3>(transform, kScale, kSetScale, targetScale, duration, curve);
}
MiniAnim TransformMiniExtension::MiniScale(Transform& transform, float targetScale, float duration,
                                           MiniCurve curve) {
    return MiniOnNode<float>(
        transform, [](Transform& n) { return n.LocalScale().x; },
        [](Transform& n, float v) { n.SetLocalScale(Vector3{v, v, v}); }, targetScale, duration, curve);
}
MiniAnim TransformMiniExtension::MiniScaleX(Transform& transform, float targetScale, float duration,
                                            MiniCurve curve) {
    return AxisOf<0>(transform, kScale, kSetScale, targetScale, duration, curve);
}
MiniAnim TransformMiniExtension::MiniScaleY(Transform& transform, float targetScale, float duration,
                                            MiniCurve curve) {
    return AxisOf<1>(transform, kScale, kSetScale, targetScale, duration, curve);
}
MiniAnim TransformMiniExtension::MiniScaleZ(Transform& transform, float targetScale, float duration,
                                            MiniCurve curve) {
    return AxisOf<2>(transform, kScale, kSetScale, targetScale, duration, curve);
}

MiniAnim TransformMiniExtension::MiniRotate(Transform& transform, Vector3 targetRotate, float duration,
                                            MiniCurve curve) {
    // The engine takes Euler degrees directly; the blend runs on the degree values.
    return MiniOnNode<Vector3>(
        transform, [](Transform& n) { return n.EulerAngles(); },
        [](Transform& n, Vector3 degrees) { n.SetEulerAngles(degrees); }, targetRotate, duration, curve);
}

MiniAnim TransformMiniExtension::MiniAncMove(RectTransform& rectTrans, Vector2 targetPosition, float duration,
                                             MiniCurve curve) {
    return MiniOn<Vector2>(rectTrans, kAnc, kSetAnc, targetPosition, duration, curve);
}
MiniAnim TransformMiniExtension::MiniAncMoveX(RectTransform& rectTrans, float targetPosition, float duration,
                                              MiniCurve curve) {
    return RectAxisOf<Vector2, 0>(rectTrans, kAnc, kSetAnc, targetPosition, duration, curve);
}
MiniAnim TransformMiniExtension::MiniAncMoveY(RectTransform& rectTrans, float targetPosition, float duration,
                                              MiniCurve curve) {
    return RectAxisOf<Vector2, 1>(rectTrans, kAnc, kSetAnc, targetPosition, duration, curve);
}
MiniAnim TransformMiniExtension::MiniAncMove3D(RectTransform& rectTrans, Vector3 targetPosition, float duration,
                                               MiniCurve curve) {
    return MiniOn<Vector3>(rectTrans, kAnc3, kSetAnc3, targetPosition, duration, curve);
}
MiniAnim TransformMiniExtension::MiniAncMove3DX(RectTransform& rectTrans, float targetPosition, float duration,
                                                MiniCurve curve) {
    return RectAxisOf<Vector3, 0>(rectTrans, kAnc3, kSetAnc3, targetPosition, duration, curve);
}
MiniAnim TransformMiniExtension::MiniAncMove3DY(RectTransform& rectTrans, float targetPosition, float duration,
                                                MiniCurve curve) {
    return RectAxisOf<Vector3, 1>(rectTrans, kAnc3, kSetAnc3, targetPosition, duration, curve);
}
MiniAnim TransformMiniExtension::MiniAncMove3DZ(RectTransform& rectTrans, float targetPosition, float duration,
                                                MiniCurve curve) {
    return RectAxisOf<Vector3, 2>(rectTrans, kAnc3, kSetAnc3, targetPosition, duration, curve);
}
MiniAnim TransformMiniExtension::MiniSizeDelta(RectTransform& rectTrans, Vector2 targetSize, float duration,
                                               MiniCurve curve) {
    return MiniOn<Vector2>(
        rectTrans, [](RectTransform& r) { return r.SizeDelta(); },
        [](RectTransform& r, Vector2 v) { r.SetSizeDelta(v); }, targetSize, duration, curve);
}

}  // namespace MiniAnimation
