#pragma once
// The state of the system machine: real-name registration and the age gate. With the
// anti-addiction switch on it keeps an unregistered player in front of the registration popup
// "View_Popup_14+" (each close reopens it) until a verification says adult, grants the
// one-time registration reward, shuts the game for a stored minor, and rolls the day's
// first-login time at midnight (the fishing state counts a minor's play time from it).
#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/DateTime.h"
#include "framework/fsm/ASystemState.h"
#include "flow/fsm/FSM_System.h"

class View_Popup;

class State_System : public ASystemState<State_System> {
public:
    static constexpr const char* PopupKey = "View_Popup_14+";

    using ASystemState::EnterState;
    void EnterState(IState<FSM_System>* lastState) override;
    void ExitState() override {}
    void UpdateState(float deltaTime) override;

    // Not empty and no ASCII byte in its UTF-8 (the login state's test; nothing here calls it).
    static bool IsChinese(const std::string& str);

    bool ifAntiAddiction = false;  // the age check of the tick has run on this object
    bool verifying = false;        // a submitted entry is with the service: further submits wait

private:
    // The new-day check of the tick reads the player's document only when it or the local
    // date (or the clock's offset) has changed since it last ran.
    uint64_t checkedRevision_ = 0;
    engine::DateTime checkedDay_;
    int checkedOffset_ = 0;

    void OpenAddcition(std::function<void()> onclose);
    void Open18Plus();
    // The registration popup's setup, from its pre-open callback.
    void SetUpPopup(View_Popup& popup, std::function<void()> onclose);
    void Submit(View_Popup& popup, std::function<void()> onclose);
    void OnVerified(int code, std::function<void()> onclose);
};
