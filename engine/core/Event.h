#pragma once
// A list of listeners that a widget raises (a button's click, a slider's change).
// AddListener returns an id for RemoveListener. Invoke walks a snapshot of the list, so a
// listener may remove itself or others, or add new ones, while it runs: a removed listener
// is not called again, and one added during Invoke is called from the next Invoke on.
// A listener tied to an owner object is dropped once that object is destroyed.
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

template <class... Args>
class Event {
public:
    using Listener = std::function<void(Args...)>;

    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;
    Event(Event&&) noexcept = default;
    Event& operator=(Event&&) noexcept = default;

    // Listeners
    int AddListener(Listener listener) { return Add(std::move(listener), ObjectId{}); }
    // Called only while `owner` lives; the entry goes away with it.
    int AddListener(const Object& owner, Listener listener) { return Add(std::move(listener), owner.Id()); }
    bool RemoveListener(int id) {
        for (size_t i = 0; i < slots_.size(); ++i)
            if (slots_[i]->id == id) {
                slots_[i]->removed = true;
                slots_.erase(slots_.begin() + static_cast<std::ptrdiff_t>(i));
                return true;
            }
        return false;
    }
    void RemoveAllListeners() {
        for (auto& s : slots_) s->removed = true;
        slots_.clear();
    }
    int ListenerCount() const {
        int n = 0;
        for (auto& s : slots_)
            if (!s->owned || Object::Resolve(s->owner)) ++n;
        return n;
    }

    // Raising
    void Invoke(Args... args) {
        if (slots_.empty()) return;
        DropDeadOwners();
        // The snapshot keeps each listener alive while it runs, even if it removes itself.
        std::vector<std::shared_ptr<Slot>> snapshot = slots_;
        for (auto& s : snapshot) {
            if (s->removed) continue;
            if (s->owned && !Object::Resolve(s->owner)) continue;
            s->fn(args...);
        }
    }

private:
    struct Slot {
        int id = 0;
        Listener fn;
        ObjectId owner;
        bool owned = false;
        bool removed = false;  // set on removal so a running snapshot skips it
    };

    int Add(Listener listener, ObjectId owner) {
        auto s = std::make_shared<Slot>();
        s->id = nextId_++;
        s->fn = std::move(listener);
        s->owner = owner;
        s->owned = static_cast<bool>(owner);
        slots_.push_back(std::move(s));
        return slots_.back()->id;
    }
    void DropDeadOwners() {
        for (size_t i = 0; i < slots_.size();) {
            if (slots_[i]->owned && !Object::Resolve(slots_[i]->owner)) {
                slots_[i]->removed = true;
                slots_.erase(slots_.begin() + static_cast<std::ptrdiff_t>(i));
            } else {
                ++i;
            }
        }
    }

    std::vector<std::shared_ptr<Slot>> slots_;
    int nextId_ = 1;
};

}  // namespace engine
