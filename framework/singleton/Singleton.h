#pragma once
// Plain singleton base: `class UserData : public Common::Singleton::Singleton<UserData>`.
// The instance is made on first use with T's parameterless constructor (make it public, or
// befriend Singleton<T>) and belongs to the running engine: it is destroyed with the run, after
// the run's objects and in reverse order of creation, and the next engine makes a fresh one.
// Asking with no engine running is a programming error (see RunServices.h).
#include <memory>

#include "framework/singleton/RunServices.h"

namespace Common::Singleton {

template <class T>
class Singleton {
public:
    static T& Instance() {
        return RequireRunServices(typeid(T)).template GetOrCreate<T>([] { return std::unique_ptr<T>(new T()); });
    }
    static T& GetInstance() { return Instance(); }

    Singleton(const Singleton&) = delete;
    Singleton& operator=(const Singleton&) = delete;

protected:
    Singleton() = default;
    virtual ~Singleton() = default;
};

}  // namespace Common::Singleton
