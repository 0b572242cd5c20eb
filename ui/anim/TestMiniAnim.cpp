/*
 * Registers developer actions that start, loop and stop a test move, or destroy its object. Awake
 * stores the rectangle and its starting position, which Animate needs for resetting and for
 * computing the target. The actions reach the component through a Ref, and the animation started
 * last is kept in miniAnim_ so the next start or the stop action can kill it.
 */
#include "ui/anim/TestMiniAnim.h"

#include "engine/assets/Fields.h"
#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "framework/DebugAction.h"
#include "ui/anim/TransformMiniExtension.h"

using namespace engine;

namespace MiniAnimation {

void TestMiniAnim::Awake() {
    rectTrans_ = &RectTransform::Of(gameObject());
    // Read once, so repeated runs start from the same place instead of drifting from wherever the
    // last one stopped.
    originPosi_ = rectTrans_->AnchoredPosition();
    // The action list outlives this component: every action finds it again or does nothing.
    Ref<TestMiniAnim> self(this);
    DebugAction::AddAction("测试删除Setter宿主", [self] {
        if (self) Destroy(&self->gameObject());
    });
    DebugAction::AddAction("动画", [self] {
        if (self) self->Animate(Kind::Curve);
    });
    DebugAction::AddAction("动画 by AnmationCurve", [self] {
        if (self) self->Animate(Kind::KeyframedCurve);
    });
    DebugAction::AddAction("动画循环", [self] {
        if (self) self->Animate(Kind::Loop);
    });
    DebugAction::AddAction("停止动画", [self] {
        if (self) self->miniAnim_.Kill(false);
    });
}

void TestMiniAnim::Animate(Kind kind) {
    RectTransform* rect = rectTrans_.Get();
    // The rectangle may be gone while the component's action is still listed.
    if (!rect) return;
    rect->SetAnchoredPosition(originPosi_);
    miniAnim_.Kill(false);
    // With an origin x of 100 and a width of 50 the move ends at x 150; y stays the same.
    const Vector2 target{originPosi_.x + rect->Width(), originPosi_.y};
    switch (kind) {
        case Kind::Curve:
            miniAnim_ = TransformMiniExtension::MiniAncMove(*rect, target, 0.3f, MiniCurve::OutBack).SetCurve(curve);
            break;
        case Kind::KeyframedCurve:
            miniAnim_ =
                TransformMiniExtension::MiniAncMove(*rect, target, 0.3f, MiniCurve::OutBack).SetCurve(animationCurve);
            break;
        case Kind::Loop:
            miniAnim_ = TransformMiniExtension::MiniAncMove(*rect, target, 1, MiniCurve::None)
                            .SetCurve(curve)
                            .SetLoops(-1, loopType);
            break;
    }
    // Registered after the switch, so the handler belongs to the animation just stored.
    completed_ = miniAnim_.RegisterCompleted(*this, [] { Log::Info("动画结束"); });
}

void TestMiniAnim::Declare(FieldsOf<TestMiniAnim>& f) {
    f.Custom(
        "curve",
        [](TestMiniAnim& c, const Json& v, const FieldScope& s) {
            if (v.is_null()) return;
            // A value that is not an integer is reported and leaves the field as it was; null
            // leaves it so without a report.
            if (auto id = read::AsInt(v))
                c.curve = static_cast<MiniCurve>(*id);
            else
                s.Mistyped("curve", "a curve id");
        },
        [](const TestMiniAnim& from, TestMiniAnim& to) { to.curve = from.curve; });
    f.Enum("loopType", &TestMiniAnim::loopType, {"ResetStart", "Yoyo"});
    f.Custom(
        "animationCurve",
        [](TestMiniAnim& c, const Json& v, const FieldScope&) {
            if (!v.is_null()) c.animationCurve = AnimationCurve::FromJson(v);
        },
        [](const TestMiniAnim& from, TestMiniAnim& to) { to.animationCurve = from.animationCurve; });
}

}  // namespace MiniAnimation
