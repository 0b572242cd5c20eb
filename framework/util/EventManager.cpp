/*
 * Forwards listeners and calls to the event stored under a name in one map, shared by both kinds
 * of owner.
 */
#include "framework/util/EventManager.h"

#include "engine/base/Log.h"

engine::Connection EventManager::AddListener(const std::string& eventName, const engine::Object& owner,
                                             Listener listener) {
    return eventDictionary_[eventName].AddListener(owner, std::move(listener));
}

engine::Connection EventManager::AddListener(const std::string& eventName, engine::TaskScope& owner,
                                             Listener listener) {
    return eventDictionary_[eventName].AddListener(owner, std::move(listener));
}

void EventManager::InvokeEvent(const std::string& eventName) {
    // Unlike the operator[] in AddListener, find adds no entry for an unknown name, which HasEvent
    // would then report.
    auto it = eventDictionary_.find(eventName);
    if (it == eventDictionary_.end()) return;
    it->second.Invoke();
    engine::Log::Info("event");
}
