#pragma once
// Owners and connections of callbacks that run later (event listeners, tween callbacks,
// timers). Every such callback names an owner, an engine object or a task scope, and is
// never called once its owner is destroyed (or the scope cancelled). The host hands back a
// Connection, which disconnects the callback when it is destroyed, so a subscriber that keeps
// its connections in members is disconnected with them.
//
// Everything here runs on the main thread.
#include <functional>
#include <memory>
#include <utility>

#include "engine/core/Object.h"
#include "engine/tasks/TaskScope.h"

namespace engine {

// Who a callback belongs to. Built implicitly from an object or a task scope, so callers write
// `AddListener(*this, ...)` or `AddListener(Tasks(), ...)`. An empty owner is never alive.
class Owner {
public:
    Owner() = default;
    Owner(const Object& object) : object_(object.Id()) {}
    Owner(TaskScope& scope) : scope_(scope.State()), scopeState_(scope.State().get()) {}

    bool IsAlive() const {
        if (object_) return Object::Resolve(object_) != nullptr;
        // Single-threaded: a scope state that has not expired can be read directly.
        return scopeState_ && !scope_.expired() && !scopeState_->canceled;
    }
    // The owning object (kill-by-target looks for it); empty for a scope.
    ObjectId ObjectOwner() const { return object_; }
    bool IsObject() const { return static_cast<bool>(object_); }

private:
    ObjectId object_;
    std::weak_ptr<detail::ScopeState> scope_;
    const detail::ScopeState* scopeState_ = nullptr;  // read only while scope_ has not expired
};

namespace detail {
// The state a host and a Connection share for one callback.
struct Link {
    Owner owner;
    bool connected = true;
    bool IsLive() const { return connected && owner.IsAlive(); }
};
template <class Fn>
struct CallbackLink : Link {
    Fn fn;
};
}  // namespace detail

// Disconnects its callback when destroyed. Movable; an empty connection is not connected.
class [[nodiscard]] Connection {
public:
    Connection() = default;
    explicit Connection(std::shared_ptr<detail::Link> link) : link_(std::move(link)) {}
    ~Connection() { Disconnect(); }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;
    Connection(Connection&& other) noexcept : link_(std::move(other.link_)) {}
    Connection& operator=(Connection&& other) noexcept {
        if (this != &other) {
            Disconnect();
            link_ = std::move(other.link_);
        }
        return *this;
    }

    // The callback will not be called again (safe from inside the callback itself).
    void Disconnect() {
        if (link_) {
            link_->connected = false;
            link_.reset();
        }
    }
    // True while the callback may still be called: not disconnected, its host still holds it
    // and its owner lives.
    bool Connected() const { return link_ && link_->IsLive(); }

private:
    std::shared_ptr<detail::Link> link_;
};

// One owned callback slot of a host (a timer, a tween). The host calls it; the caller keeps
// the Connection that Connect returned. A slot reuses its storage when no connection holds it
// any more, so pooled hosts connect callbacks without allocating once warm.
template <class Sig>
class OwnedCallback;

template <class R, class... Args>
class OwnedCallback<R(Args...)> {
public:
    using Fn = std::function<R(Args...)>;

    Connection Connect(Owner owner, Fn fn) {
        if (!link_ || link_.use_count() > 1) {
            if (link_) link_->connected = false;
            link_ = std::make_shared<detail::CallbackLink<Fn>>();
        }
        link_->owner = std::move(owner);
        link_->connected = true;
        link_->fn = std::move(fn);
        return Connection(link_);
    }
    bool IsLive() const { return link_ && link_->IsLive(); }

    // Calls the callback when it is live; false when it was not called. The callback may
    // disconnect itself or reset this slot while it runs.
    bool Call(Args... args) {
        if (!IsLive()) return false;
        std::shared_ptr<detail::CallbackLink<Fn>> running = link_;  // keeps the closure alive
        running->fn(std::forward<Args>(args)...);
        return true;
    }

    // The host is done with the callback: it is disconnected and its captures are released
    // (kept for a later Connect when nothing else holds them).
    void Reset() {
        if (!link_) return;
        link_->connected = false;
        if (link_.use_count() == 1)
            link_->fn = nullptr;
        else
            link_.reset();
    }

private:
    std::shared_ptr<detail::CallbackLink<Fn>> link_;
};

}  // namespace engine
