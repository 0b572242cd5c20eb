#pragma once
// A two-state toggle button beside the engine's button on the same node: a click flips the
// state, shows it and tells switchEvent; SetState shows a state without telling anyone (the
// settings screen shows the saved settings with it). Subclasses draw the state.
#include "engine/assets/WithFields.h"
#include "engine/core/Component.h"
#include "engine/core/Connection.h"
#include "engine/core/Event.h"
#include "engine/ui/Button.h"


class StateBtn : public engine::WithFields<StateBtn, engine::Behaviour> {
public:
    // Screens add their handler of the player's toggles; it gets the new state.
    engine::Sink<bool> switchEvent() { return switchEvent_; }

    void SetState(bool on, bool anim = true);
    bool IsOn() const { return isOn; }
    engine::Button* btn() const { return btn_.Get(); }

    // Template fields
    static void Declare(engine::FieldsOf<StateBtn>& f);

protected:
    StateBtn() = default;
    void Awake() override;
    // Hooks for subclasses
    virtual void OnInit() {}
    virtual void OnClick();
    virtual void On(bool anim) { (void)anim; }
    virtual void Off(bool anim) { (void)anim; }

    bool isOn = false;

private:
    engine::Event<bool> switchEvent_;
    engine::Ref<engine::Button> btn_;
    engine::Connection clicked_;  // to the engine button's click
};
