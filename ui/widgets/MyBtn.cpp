/*
 * Turns presses and clicks into a dip, a spring back and a delayed notification. Pointer events
 * move the rect directly, while the engine button's click starts a task that waits for the spring
 * before it tells the subscribers. Both animations aim at heights computed from the rest position
 * stored in Awake, so repeated or interrupted presses do not add up.
 */
#include "ui/widgets/MyBtn.h"

#include "engine/assets/Fields.h"
#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "ui/anim/TransformMiniExtension.h"

using namespace engine;
using MiniAnimation::MiniCurve;
using MiniAnimation::TransformMiniExtension;

void MyBtn::Awake() {
    oriPosi_ = rect().AnchoredPosition();
    btn_ = GetComponent<Button>();
    if (Button* b = btn_.Get())
        clicked_ = b->OnClick().AddListener(*this, [this] { OnClick(); });
    else
        Log::Warning(Str("MyBtn on '", Name(), "': no Button on the same object; it will never be clicked"));
    // Last, so that a subclass hook finds the rest position and the button reference already set.
    OnInit();
}

RectTransform& MyBtn::rect() const { return RectTransform::Of(gameObject()); }

void MyBtn::Enable() {
    if (Button* b = btn_.Get()) b->SetInteractable(true);
    anim_ = true;
}

void MyBtn::Disable() {
    if (Button* b = btn_.Get()) b->SetInteractable(false);
    anim_ = false;
}

void MyBtn::OnPointerDown(PointerEventData&) {
    if (isDown_) return;
    isDown_ = true;
    if (anim_) DownAnim().Forget();
}

// Only ends the press; the way back up comes from the click or from the pointer leaving.
void MyBtn::OnPointerUp(PointerEventData&) { isDown_ = false; }

void MyBtn::OnPointerExit(PointerEventData&) {
    if (anim_) UpAnim().Forget();
}

Task<bool> MyBtn::DownAnim() {
    // The target is absolute: a rest height of 40 gives 38, however often it is pressed.
    return TransformMiniExtension::MiniAncMoveY(rect(), oriPosi_.y - 2, 0, MiniCurve::None).Task();
}

Task<bool> MyBtn::UpAnim() {
    return TransformMiniExtension::MiniAncMoveY(rect(), oriPosi_.y, 0.08f, MiniCurve::None)
        .SetCurve(MiniCurve::OutCubic)
        .Task();
}

void MyBtn::OnClick() {
    if (animPerformed_) return;
    animPerformed_ = true;
    // Tied to this button: it ends, without notifying, when the button is destroyed.
    Tasks().Run([this]() -> Task<> { co_await HandleClick(); }).Forget();
}

Task<> MyBtn::HandleClick() {
    // With animation off there is no spring to wait for and the subscribers are told straight
    // away.
    if (anim_) co_await UpAnim();  // a killed spring ends the wait too
    // Cleared first: a subscriber that fails leaves the button usable.
    animPerformed_ = false;
    onClick_.Invoke();
}

void MyBtn::Declare(FieldsOf<MyBtn>& f) {
    f.Listed();
}
