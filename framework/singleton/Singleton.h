#pragma once
// Plain singleton base: `class UserData : public Common::Singleton::Singleton<UserData>`.
// The instance is made on first use with T's parameterless constructor (make it public, or
// befriend Singleton<T>) and lives for the run: a new engine starts with a fresh instance.
#include <cstdint>
#include <memory>

#include "framework/singleton/EngineRun.h"

namespace Common::Singleton {

template <class T>
class Singleton {
public:
    static T& Instance() {
        Slot& slot = Current();
        if (!slot.instance) slot.instance.reset(new T());
        return *slot.instance;
    }
    static T& GetInstance() { return Instance(); }

    Singleton(const Singleton&) = delete;
    Singleton& operator=(const Singleton&) = delete;

protected:
    Singleton() = default;
    virtual ~Singleton() = default;

private:
    struct Slot {
        uint64_t run = 0;
        std::unique_ptr<T> instance;
    };
    // The previous run's instance is dropped on the first use in a new run.
    static Slot& Current() {
        static Slot slot;
        uint64_t run = CurrentEngineRun();
        if (slot.run != run) {
            slot.run = run;
            slot.instance.reset();
        }
        return slot;
    }
};

}  // namespace Common::Singleton
