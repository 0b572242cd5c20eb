#pragma once
// String-keyed hub of argument-less events, for parts that must not know each other. Listeners
// are removed by the id AddListener gave.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "framework/singleton/Singleton.h"

class EventManager : public Common::Singleton::Singleton<EventManager> {
public:
    using Listener = std::function<void()>;

    EventManager() = default;

    // The named event is made on first use.
    int AddListener(const std::string& eventName, Listener listener);
    void RemoveListener(const std::string& eventName, int listenerId);
    // Runs the listeners present when it starts, then logs "event"; an unknown name does nothing.
    void InvokeEvent(const std::string& eventName);

    bool HasEvent(const std::string& eventName) const { return eventDictionary_.count(eventName) != 0; }

private:
    struct Entry {
        int id;
        Listener listener;
    };
    std::map<std::string, std::vector<Entry>> eventDictionary_;
    int nextId_ = 1;
};
