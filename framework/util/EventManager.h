#pragma once
// String-keyed hub of argument-less events, for parts that must not know each other. Each
// listener names its owner (an object or a task scope) and runs only while the owner lives;
// the returned connection removes it when destroyed.
#include <functional>
#include <map>
#include <string>

#include "engine/core/Event.h"
#include "framework/singleton/Singleton.h"

class EventManager : public Common::Singleton::Singleton<EventManager> {
public:
    using Listener = std::function<void()>;

    EventManager() = default;

    // The named event is made on first use.
    [[nodiscard]] engine::Connection AddListener(const std::string& eventName, const engine::Object& owner,
                                                 Listener listener);
    [[nodiscard]] engine::Connection AddListener(const std::string& eventName, engine::TaskScope& owner,
                                                 Listener listener);
    // Runs the listeners present when it starts, then logs "event"; an unknown name does nothing.
    void InvokeEvent(const std::string& eventName);

    bool HasEvent(const std::string& eventName) const { return eventDictionary_.count(eventName) != 0; }

private:
    std::map<std::string, engine::Event<>> eventDictionary_;  // nodes stay put while listeners add events
};
