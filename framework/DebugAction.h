#pragma once
// Developer actions: Parts register named actions when they start; a debug menu that
// subscribes to AddActionEvent receives them. Nothing is stored without a subscriber.
#include <functional>
#include <string>

#include "engine/core/Event.h"

class DebugAction {
public:
    static engine::Event<const std::string&, std::function<void()>>& AddActionEvent();
    static void AddAction(const std::string& name, std::function<void()> action);
};
