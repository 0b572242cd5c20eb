/*
 * Passes each action straight to the present subscribers through an event held in the run's
 * services, so an action added before a menu subscribes is not delivered to it later.
 */
#include "framework/DebugAction.h"

#include "framework/RunFlags.h"
#include "framework/singleton/RunServices.h"

struct DebugAction::Actions {
    ActionEvent event;
};

DebugAction::ActionEvent& DebugAction::AddActionEvent() {
    return Common::Singleton::InRun<Actions>().event;
}

void DebugAction::AddAction(const std::string& name, std::function<void()> action) {
    if (!RunFlags::CanDebug()) return;
    Actions* actions = Common::Singleton::FindInRun<Actions>();
    if (!actions || actions->event.ListenerCount() == 0) return;
    actions->event.Invoke(name, std::move(action));
}
