#pragma once
// Finite state machine over the states of one machine type F:
//   class FSM_Main : public FSM<FSM_Main> { FSM_Main* GetFSM() override { return this; } };
//
// Each state class has one object per machine: a state left by a change is parked and the next
// change to its class takes the same object back, fields and all. Stop() and Close() drop the
// current object, so the next visit builds a fresh one.
//
// Named actions let one part ask for behaviour another part registered without knowing it.
// Each name is registered once; an action registered with an owner (a trip, an object) runs only
// while the owner lives and its connection is kept, and after that the name is free again. A run
// passes the registered argument type or anything ActionArgument converts to it (a lambda for a
// std::function argument); a run with the wrong number of arguments, or an argument that
// converts to nothing, throws std::invalid_argument to the caller of RunFSMAction.
//
// Each visit of a state has a task scope of its own (IState::Tasks): it is cancelled when the
// state is left through a change, Stop() or Close(), and when the machine is destroyed.
// States reach their machine through a checked reference that goes empty with it.
//
// Errors thrown by a state's entry, exit or update are not caught here; the steps of a change
// done before the throw stay done.
#include <any>
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/base/Log.h"
#include "engine/core/Connection.h"
#include "framework/util/ActionArgument.h"
#include "framework/fsm/IState.h"
#include "framework/util/CheckedRef.h"
#include "framework/util/TypeName.h"

template <class F>
class FSM : public CheckedTarget {
public:
    using State = IState<F>;
    using StatePtr = std::shared_ptr<State>;

    FSM() = default;
    virtual ~FSM() {
        EndLife();
        // The current visit ends with the machine; parked states ended theirs when they left.
        if (currentState_) currentState_->EndVisit();
    }
    FSM(const FSM&) = delete;
    FSM& operator=(const FSM&) = delete;

    // Running states

    // The same as Change<T>(): it does not look at whether a state is running.
    template <class T>
    void Start() {
        Change<T>();
    }

    // Exit and park the current state, then enter the object of T (parked or new).
    template <class T>
    void Change() {
        static_assert(std::is_base_of_v<State, T>, "a state of this machine");
        StatePtr previous = currentState_;
        if (previous) {
            previous->ExitState();
            previous->EndVisit();
            Add(previous);
        }
        lastState_ = previous;
        currentState_ = Creat<T>();
        Remove(currentState_);
        engine::Log::Info(engine::Str("lastState: ", NameOf(lastState_.get()), "  currentState:",
                                      NameOf(currentState_.get())));
        // Held here as well: an entry that stops or closes the machine must not free its own state.
        StatePtr entering = currentState_;
        entering->BeginVisit(Life());
        entering->EnterState(lastState_.get(), GetFSM());
    }

    // Exit the current state and drop it (it is not parked); the last state is forgotten too.
    void Stop() {
        StatePtr stopping = currentState_;
        if (!stopping) return;
        stopping->ExitState();
        stopping->EndVisit();
        lastState_.reset();
        currentState_.reset();
    }

    // Drop the current state without exiting it; the last state stays.
    virtual void Close() {
        if (currentState_) currentState_->EndVisit();
        currentState_.reset();
    }

    void Update(float deltaTime) {
        // Held for the call: an update that stops the machine keeps its object until it returns.
        StatePtr running = currentState_;
        if (running) running->UpdateState(deltaTime);
    }

    virtual F* GetFSM() = 0;

    // Named actions

    void SetFSMAction(const std::string& name, std::function<void()> action) {
        Action a{&typeid(void), 0, nullptr, {}};
        if (action) a.call = [fn = std::move(action)](std::any*) { fn(); };
        AddAction(name, std::move(a));
    }
    template <class T>
    void SetFSMAction(const std::string& name, std::function<void(T)> action) {
        using Stored = std::decay_t<T>;
        Action a{&typeid(Stored), 1, nullptr, {}};
        if (action)
            a.call = [fn = std::move(action)](std::any* argument) { fn(std::any_cast<Stored>(std::move(*argument))); };
        AddAction(name, std::move(a));
    }
    // Owned forms: the registration ends with `owner` or the returned connection.
    [[nodiscard]] engine::Connection SetFSMAction(const engine::Owner& owner, const std::string& name,
                                                  std::function<void()> action) {
        Action a{&typeid(void), 0, nullptr, {}};
        if (action) a.call = [fn = std::move(action)](std::any*) { fn(); };
        return AddOwnedAction(owner, name, std::move(a));
    }
    template <class T>
    [[nodiscard]] engine::Connection SetFSMAction(const engine::Owner& owner, const std::string& name,
                                                  std::function<void(T)> action) {
        using Stored = std::decay_t<T>;
        Action a{&typeid(Stored), 1, nullptr, {}};
        if (action)
            a.call = [fn = std::move(action)](std::any* argument) { fn(std::any_cast<Stored>(std::move(*argument))); };
        return AddOwnedAction(owner, name, std::move(a));
    }

    // Nothing for a name that is absent, holds an empty callable or whose owner is gone.
    void RunFSMAction(const std::string& name) {
        const Action* action = Find(name, 0);
        if (!action || !action->call) return;
        auto call = action->call;  // the action may end its owner and a new one take the name
        call(nullptr);
    }
    template <class T>
    void RunFSMAction(const std::string& name, T argument) {
        const Action* action = Find(name, 1);
        if (!action) return;
        std::any converted = ActionArgument::As(*action->argumentType, std::move(argument));
        if (!converted.has_value())
            throw std::invalid_argument(engine::Str("FSM action '", name, "' takes a ",
                                                    TypeNames::Full(*action->argumentType), ", run with a ",
                                                    FullTypeName<std::decay_t<T>>()));
        if (!action->call) return;
        auto call = action->call;
        call(&converted);
    }
    bool HasFSMAction(const std::string& name) const {
        auto it = actions1_.find(name);
        return it != actions1_.end() && it->second.IsLive();
    }

    // Inspection

    State* CurrentState() const { return currentState_.get(); }
    State* LastState() const { return lastState_.get(); }
    const std::vector<StatePtr>& StatesList() const { return statesList_; }

private:
    struct Action {
        const std::type_info* argumentType;  // of the one argument; void for none
        int parameterCount;
        std::function<void(std::any* argument)> call;  // null for an empty callable
        engine::detail::LinkPtr<engine::detail::Link> link;  // owned registrations only
        bool IsLive() const { return !link || link->IsLive(); }
    };

    // The action under `name`, nullptr when absent or its owner is gone; throws when it takes
    // another count.
    const Action* Find(const std::string& name, int argumentCount) const {
        auto it = actions1_.find(name);
        if (it == actions1_.end() || !it->second.IsLive()) return nullptr;
        if (it->second.parameterCount != argumentCount)
            throw std::invalid_argument(engine::Str("FSM action '", name, "' takes ", it->second.parameterCount,
                                                    it->second.parameterCount == 1 ? " argument" : " arguments",
                                                    ", run with ", argumentCount));
        return &it->second;
    }

    void AddAction(const std::string& name, Action action) {
        auto it = actions1_.find(name);
        if (it == actions1_.end()) {
            actions1_.emplace(name, std::move(action));
            return;
        }
        if (it->second.IsLive())
            throw std::invalid_argument(engine::Str("FSM action '", name, "' is already registered"));
        it->second = std::move(action);  // the last owner is gone: the name is free
    }
    engine::Connection AddOwnedAction(const engine::Owner& owner, const std::string& name, Action action) {
        auto link = engine::detail::LinkPtr<engine::detail::Link>::Make();
        link->owner = owner;
        action.link = link;
        AddAction(name, std::move(action));
        return engine::Connection(std::move(link));
    }

    void Add(const StatePtr& state) { statesList_.push_back(state); }
    void Remove(const StatePtr& state) {
        for (auto it = statesList_.begin(); it != statesList_.end(); ++it)
            if (*it == state) {
                statesList_.erase(it);
                return;
            }
    }
    // The first parked object of class T (a derived class counts), else a new one.
    template <class T>
    StatePtr Creat() {
        for (auto& parked : statesList_)
            if (dynamic_cast<T*>(parked.get())) return parked;
        return std::make_shared<T>();
    }

    static std::string NameOf(const State* state) {
        return state ? TypeNames::Short(typeid(*state)) : std::string();
    }

    // Shared: a dropped state stays alive while lastState, or a call into it, still holds it.
    StatePtr lastState_;
    StatePtr currentState_;
    std::vector<StatePtr> statesList_;      // parked states, at most one per class
    std::map<std::string, Action> actions1_;
};
