/*
 * Connects the engine button's click to the virtual OnClick and turns state changes into calls of
 * the On or Off hook.
 */
#include "ui/widgets/StateBtn.h"

#include "engine/assets/Fields.h"
#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"

using namespace engine;

void StateBtn::Awake() {
    btn_ = GetComponent<Button>();
    if (Button* b = btn_.Get())
        clicked_ = b->OnClick().AddListener(*this, [this] { OnClick(); });
    else
        Log::Warning(Str(TypeName(), " on '", Name(), "': no Button on the same object; it will never be clicked"));
    // Runs even when no button was found.
    OnInit();
}

void StateBtn::SetState(bool on, bool anim) {
    // There is no test for an unchanged state: setting the same value runs the hook again.
    isOn = on;
    if (on)
        On(anim);
    else
        Off(anim);
}

void StateBtn::OnClick() {
    isOn = !isOn;
    if (isOn)
        On(true);
    else
        Off(true);
    // Raised last, so handlers find isOn and the hook's work already done.
    switchEvent_.Invoke(isOn);
}

void StateBtn::Declare(FieldsOf<StateBtn>& f) {
    f.Field("isOn", &StateBtn::isOn).Show();
}
