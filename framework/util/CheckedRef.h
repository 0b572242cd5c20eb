#pragma once
// A reference to something that is not an engine object (a state machine, an entity manager)
// that goes empty once its target is destroyed, as engine::Ref does for engine objects:
//
//   class FSM : public CheckedTarget { ... };
//   CheckedRef<FSM_Main> machine(fsm);
//   if (FSM_Main* m = machine.Get()) m->Change<State_Lobby>();
//
// Using a gone target through -> or * is a logic error: it is logged and thrown, never a read
// of freed memory.
#include <memory>
#include <stdexcept>
#include <type_traits>

#include "engine/base/Log.h"
#include "framework/util/TypeName.h"

// Base of the targets. A copy is a new target: references to the original do not follow it.
class CheckedTarget {
public:
    std::weak_ptr<const void> Life() const { return life_; }

protected:
    CheckedTarget() = default;
    CheckedTarget(const CheckedTarget&) : CheckedTarget() {}
    CheckedTarget& operator=(const CheckedTarget&) { return *this; }
    ~CheckedTarget() = default;
    // Empties every reference now, for a target whose destructor still has work to do.
    void EndLife() { life_.reset(); }

private:
    std::shared_ptr<const void> life_ = std::make_shared<char>(0);  // ends with the target
};

template <class T>
class CheckedRef {
public:
    CheckedRef() = default;
    CheckedRef(std::nullptr_t) {}
    template <class U, class = std::enable_if_t<std::is_base_of_v<CheckedTarget, U> && std::is_convertible_v<U*, T*>>>
    CheckedRef(U* target) : target_(target), life_(target ? target->Life() : std::weak_ptr<const void>()) {}
    // For a target whose static type does not show its CheckedTarget base.
    CheckedRef(T* target, std::weak_ptr<const void> life) : target_(target), life_(std::move(life)) {}

    T* Get() const { return target_ && !life_.expired() ? target_ : nullptr; }
    T* operator->() const { return &Checked(); }
    T& operator*() const { return Checked(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const T* other) const { return Get() == other; }
    void Reset() {
        target_ = nullptr;
        life_.reset();
    }

private:
    T& Checked() const {
        T* target = Get();
        if (!target) {
            const std::string what = engine::Str("CheckedRef<", FullTypeName<T>(), ">: the target is gone");
            engine::Log::Error(what);
            throw std::logic_error(what);
        }
        return *target;
    }

    T* target_ = nullptr;
    std::weak_ptr<const void> life_;
};
