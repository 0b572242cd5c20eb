#pragma once
// Where the game's per-run objects live: the services of the running engine. What is found or
// made there is destroyed with the run, newest first, so a new engine (a restart, the next
// test) starts from nothing and no run has to be compared with the one before.
#include <typeinfo>

#include "engine/core/Loop.h"
#include "engine/core/Services.h"

namespace Common::Singleton {

// nullptr when no engine is running.
inline engine::ServiceRegistry* RunServices() {
    engine::Loop* loop = engine::Loop::Current();
    return loop ? &loop->Services() : nullptr;
}

// For the forms that answer a reference. Asking with no engine running is a programming error:
// it is logged with the type that asked, and the process stops rather than hand out an object
// that no run owns.
[[noreturn]] void NoRunServices(const std::type_info& asking);
inline engine::ServiceRegistry& RequireRunServices(const std::type_info& asking) {
    if (engine::ServiceRegistry* services = RunServices()) return *services;
    NoRunServices(asking);
}

// The run's T; nullptr when no engine is running or none was made in this run.
template <class T>
T* FindInRun() {
    engine::ServiceRegistry* services = RunServices();
    return services ? services->Find<T>() : nullptr;
}

// The run's T, made with its parameterless constructor on first use; needs a running engine.
template <class T>
T& InRun() {
    return RequireRunServices(typeid(T)).template GetOrCreate<T>();
}

// The run's implementation of an interface I that a lower folder owns and an upper one
// implements: the implementing object offers itself when made and withdraws when it goes.
template <class I>
class RunImplementation {
public:
    static I* Current() {
        Slot* slot = FindInRun<Slot>();
        return slot ? slot->impl : nullptr;
    }
    static void Offer(I* impl) {
        if (engine::ServiceRegistry* services = RunServices()) services->GetOrCreate<Slot>().impl = impl;
    }
    static void Withdraw(I* impl) {
        Slot* slot = FindInRun<Slot>();
        if (slot && slot->impl == impl) slot->impl = nullptr;
    }

private:
    struct Slot {
        I* impl = nullptr;
    };
};

}  // namespace Common::Singleton
