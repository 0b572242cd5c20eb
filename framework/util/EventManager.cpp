#include "framework/util/EventManager.h"

#include "engine/base/Log.h"

int EventManager::AddListener(const std::string& eventName, Listener listener) {
    int id = nextId_++;
    eventDictionary_[eventName].push_back(Entry{id, std::move(listener)});
    return id;
}

void EventManager::RemoveListener(const std::string& eventName, int listenerId) {
    auto it = eventDictionary_.find(eventName);
    if (it == eventDictionary_.end()) return;
    std::erase_if(it->second, [listenerId](const Entry& e) { return e.id == listenerId; });
}

void EventManager::InvokeEvent(const std::string& eventName) {
    auto it = eventDictionary_.find(eventName);
    if (it == eventDictionary_.end()) return;
    // A copy: listeners may add or remove listeners while the event runs.
    std::vector<Entry> listeners = it->second;
    for (const Entry& e : listeners)
        if (e.listener) e.listener();
    engine::Log::Info("event");
}
