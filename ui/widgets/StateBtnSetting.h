#pragma once
// A sliding switch of the settings screen: the knob moves to the on marker in 0.2 s or to the
// off marker in 0.12 s. A new state stops the knob's running move first, so a quick double
// toggle always ends with the knob where the state says.
#include "engine/assets/WithFields.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiRef.h"
#include "ui/anim/MiniAnim.h"
#include "ui/widgets/StateBtn.h"

class StateBtnSetting : public engine::WithFields<StateBtnSetting, StateBtn> {
public:
    StateBtnSetting() { SetTypeName("StateBtnSetting"); }

    engine::RectTransform* handler() const { return handler_.Get(*this); }
    engine::RectTransform* onPosi() const { return onPosi_.Get(*this); }
    engine::RectTransform* offPosi() const { return offPosi_.Get(*this); }

    static void Declare(engine::FieldsOf<StateBtnSetting>& f);

protected:
    void On(bool anim) override;
    void Off(bool anim) override;

private:
    void MoveKnob(engine::RectTransform* marker, float seconds, bool anim);

    engine::UiRef<engine::RectTransform> handler_;  // the knob
    engine::UiRef<engine::RectTransform> onPosi_;
    engine::UiRef<engine::RectTransform> offPosi_;
    MiniAnimation::MiniAnim knobMove_;  // the knob's running move, if any
};
