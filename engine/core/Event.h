#pragma once
// A list of listeners that its holder raises (a button's click, a slider's change).
//
// Every listener has an owner, an engine object or a task scope: it is never called once the
// owner is destroyed or the scope cancelled. AddListener hands back a Connection that removes
// the listener when it is destroyed, so a subscriber keeps it in a member:
//
//   clicked_ = button->OnClick().AddListener(*this, [this] { Open(); });
//
// Invoke calls the listeners present when it starts, in the order they were added. A listener
// may disconnect itself or others, or add new ones, while it runs: a disconnected listener is
// not called again, and one added during Invoke is called from the next Invoke on. The event
// may even be destroyed by one of its listeners.
//
// Raising and subscribing are separate: a holder keeps the Event and hands out its Sink, which
// can only subscribe (`Sink<> OnClick() { return onClick_; }`).
#include <concepts>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Connection.h"
#include "engine/core/Object.h"
#include "engine/tasks/TaskScope.h"

namespace engine {

template <class... Args>
class Sink;

template <class... Args>
class Event {
public:
    using Listener = std::function<void(Args...)>;

    Event() = default;
    ~Event() { RemoveAllListeners(); }
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;
    Event(Event&&) noexcept = default;
    Event& operator=(Event&& other) noexcept {
        if (this != &other) {
            RemoveAllListeners();
            state_ = std::move(other.state_);
        }
        return *this;
    }

    // Subscribing
    [[nodiscard]] Connection AddListener(const Object& owner, Listener listener) {
        return Add(Owner(owner), std::move(listener));
    }
    [[nodiscard]] Connection AddListener(TaskScope& owner, Listener listener) {
        return Add(Owner(owner), std::move(listener));
    }
    // For an owner already made (a host that takes an Owner and passes it on). Only an Owner
    // itself: objects and scopes go to the overloads above, with no ambiguity for a type that
    // converts to both.
    template <std::same_as<Owner> O>
    [[nodiscard]] Connection AddListener(const O& owner, Listener listener) {
        return Add(owner, std::move(listener));
    }
    void RemoveAllListeners() {
        if (!state_) return;
        for (auto& s : state_->slots) s->connected = false;
        if (state_->walking == 0)
            state_->slots.clear();
        else
            state_->dirty = true;
    }
    // Listeners that would be called now (connected, owner alive).
    int ListenerCount() const {
        if (!state_) return 0;
        int n = 0;
        for (auto& s : state_->slots)
            if (s->IsLive()) ++n;
        return n;
    }

    // The subscribe-only view of this event.
    Sink<Args...> GetSink() { return Sink<Args...>(*this); }

    // Raising
    void Invoke(Args... args) {
        if (!state_ || state_->slots.empty()) return;
        // Held for the walk: a listener may destroy this event.
        std::shared_ptr<State> keep = state_;
        State& st = *keep;
        ++st.walking;
        const size_t count = st.slots.size();
        for (size_t i = 0; i < count; ++i) {
            // Slots are only erased after the outermost walk, so the pointer stays valid even
            // when a listener adds slots and the vector moves.
            Slot* s = st.slots[i].Get();
            if (!s->IsLive()) {
                st.dirty = true;
                continue;
            }
            s->fn(args...);
        }
        if (--st.walking == 0 && st.dirty) Compact(st);
    }

private:
    struct Slot : detail::Link {
        Listener fn;
    };
    struct State {
        std::vector<detail::LinkPtr<Slot>> slots;
        int walking = 0;     // >0 while Invoke runs: removal only marks
        bool dirty = false;  // some slot is dead and waits for removal
    };

    Connection Add(const Owner& owner, Listener listener) {
        if (!state_) state_ = std::make_shared<State>();
        if (state_->walking == 0) Compact(*state_);
        auto slot = detail::LinkPtr<Slot>::Make();
        slot->owner = owner;
        slot->fn = std::move(listener);
        state_->slots.push_back(slot);
        return Connection(slot);
    }
    static void Compact(State& st) {
        st.dirty = false;
        std::erase_if(st.slots, [](const detail::LinkPtr<Slot>& s) {
            if (s->IsLive()) return false;
            s->connected = false;  // a dead owner's connection reads as disconnected from now on
            return true;
        });
    }

    std::shared_ptr<State> state_;  // made on the first listener
};

// The subscribing side of an Event: what a holder hands to the parts that listen.
template <class... Args>
class Sink {
public:
    using Listener = typename Event<Args...>::Listener;

    Sink(Event<Args...>& event) : event_(&event) {}

    [[nodiscard]] Connection AddListener(const Object& owner, Listener listener) const {
        return event_->AddListener(owner, std::move(listener));
    }
    [[nodiscard]] Connection AddListener(TaskScope& owner, Listener listener) const {
        return event_->AddListener(owner, std::move(listener));
    }
    template <std::same_as<Owner> O>
    [[nodiscard]] Connection AddListener(const O& owner, Listener listener) const {
        return event_->AddListener(owner, std::move(listener));
    }
    int ListenerCount() const { return event_->ListenerCount(); }

private:
    Event<Args...>* event_;
};

}  // namespace engine
