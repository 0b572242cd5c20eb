#pragma once
// Developer actions: game code registers named actions when it starts; a debug menu that
// subscribes to AddActionEvent receives them. Nothing is stored without a subscriber, and
// nothing is offered at all unless RunFlags::CanDebug() (the editor or a development build).
// The event belongs to the running engine, so a menu's subscription ends with the run.
#include <functional>
#include <string>

#include "engine/core/Event.h"

class DebugAction {
public:
    using ActionEvent = engine::Event<const std::string&, std::function<void()>>;

    // The run's event; needs a running engine.
    static ActionEvent& AddActionEvent();
    // Does nothing without a running engine, a subscriber or CanDebug().
    static void AddAction(const std::string& name, std::function<void()> action);

private:
    struct Actions;  // in the run's services
};
