#include "ui/widgets/StateBtnSetting.h"

#include "engine/assets/Fields.h"
#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "ui/anim/TransformMiniExtension.h"

using namespace engine;
using MiniAnimation::MiniCurve;
using MiniAnimation::TransformMiniExtension;

void StateBtnSetting::On(bool anim) { MoveKnob(onPosi(), 0.2f, anim); }

void StateBtnSetting::Off(bool anim) { MoveKnob(offPosi(), 0.12f, anim); }

void StateBtnSetting::MoveKnob(RectTransform* marker, float seconds, bool anim) {
    RectTransform* knob = handler();
    if (!knob || !marker) {
        Log::Warning(Str("StateBtnSetting on '", Name(), "': the knob or its marker is not set; the switch does not move"));
        return;
    }
    // A move still running would go on writing the knob after this one. A killed move puts
    // the knob back where it began at the next tween step, so an instant placement is made
    // again after that.
    const bool wasMoving = knobMove_.IsAlive();
    knobMove_.Kill(false);
    const Vector3 target = marker->transform().LocalPosition();
    if (!anim) {
        knob->transform().SetLocalPosition(target);
        knobMove_ = wasMoving ? TransformMiniExtension::MiniLocalMove(knob->transform(), target, 0) : MiniAnimation::MiniAnim();
        return;
    }
    knobMove_ = TransformMiniExtension::MiniLocalMove(knob->transform(), target, seconds, MiniCurve::None)
                    .SetCurve(MiniCurve::InSine);
}

void StateBtnSetting::Declare(FieldsOf<StateBtnSetting>& f) {
    f.Field("handler", &StateBtnSetting::handler_);
    f.Field("onPosi", &StateBtnSetting::onPosi_);
    f.Field("offPosi", &StateBtnSetting::offPosi_);
}
