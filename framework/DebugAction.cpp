#include "framework/DebugAction.h"

engine::Event<const std::string&, std::function<void()>>& DebugAction::AddActionEvent() {
    static engine::Event<const std::string&, std::function<void()>> event;
    return event;
}

void DebugAction::AddAction(const std::string& name, std::function<void()> action) {
    if (AddActionEvent().ListenerCount() == 0) return;
    AddActionEvent().Invoke(name, std::move(action));
}
