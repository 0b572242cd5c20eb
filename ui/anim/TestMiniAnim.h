#pragma once
// Developer harness of the own tween engine on a test screen's rectangle: registers the
// developer actions "动画", "动画 by AnmationCurve", "动画循环", "停止动画" and
// "测试删除Setter宿主"; each animation action puts the rectangle back, kills the animation
// started last and moves the rectangle one width to the right, logging "动画结束" at the end.
#include "engine/assets/WithFields.h"
#include "engine/core/Component.h"
#include "engine/core/Connection.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Vector.h"
#include "engine/ui/RectTransform.h"
#include "ui/anim/MiniAnim.h"
#include "ui/anim/MiniCurve.h"

namespace MiniAnimation {

class TestMiniAnim : public engine::WithFields<TestMiniAnim, engine::Behaviour> {
public:
    TestMiniAnim() { SetTypeName("TestMiniAnim"); }

    // Template fields
    MiniCurve curve = MiniCurve::None;
    LoopType loopType = LoopType::ResetStart;
    engine::AnimationCurve animationCurve;

    const MiniAnim& miniAnim() const { return miniAnim_; }
    engine::Vector2 OriginPosi() const { return originPosi_; }

    void Awake() override;

    static void Declare(engine::FieldsOf<TestMiniAnim>& f);

private:
    enum class Kind { Curve, KeyframedCurve, Loop };
    void Animate(Kind kind);

    engine::Vector2 originPosi_;
    engine::Ref<engine::RectTransform> rectTrans_;
    MiniAnim miniAnim_;  // the animation started last
    engine::Connection completed_;
};

}  // namespace MiniAnimation
