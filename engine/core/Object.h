#pragma once
// Every engine object (scene objects and components) has an id: a slot index plus a generation.
// Code that keeps an object across frames or co_awaits keeps a Ref<T>, which resolves to nothing
// once the object is destroyed, so a dead object can never be touched by mistake.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace engine {

struct ObjectId {
    uint32_t index = 0;       // 0 is never a live slot
    uint32_t generation = 0;
    bool operator==(const ObjectId&) const = default;
    explicit operator bool() const { return index != 0; }
};

class TaskScope;

class Object {
public:
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    ObjectId Id() const { return id_; }
    // True from the moment Destroy() is called; memory is released at the end of the frame.
    bool IsDestroyed() const { return destroyed_; }

    // Tasks tied to this object end, without resuming, when it is destroyed.
    TaskScope& Tasks();

    // Looks up a live object; nullptr for a stale or empty id.
    static Object* Resolve(ObjectId id);
    // Also finds an object that is destroyed but not yet released (the end-of-frame queue);
    // nullptr once its memory is gone.
    static Object* ResolveUnreleased(ObjectId id);

protected:
    Object();
    // Marks the object dead: its refs go empty at once and its tied tasks are stopped.
    void MarkDestroyed();

private:
    ObjectId id_;
    bool destroyed_ = false;
    std::unique_ptr<TaskScope> tasks_;  // created on first use
};

// Weak, typed reference to an engine object. Cheap to copy; tests as empty once the object dies.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : id_(object ? object->Id() : ObjectId{}) {}
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : id_(other.Id()) {}

    T* Get() const { return static_cast<T*>(Object::Resolve(id_)); }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool IsAlive() const { return Get() != nullptr; }
    ObjectId Id() const { return id_; }
    void Reset() { id_ = {}; }

    bool operator==(const Ref& other) const { return id_ == other.id_; }
    bool operator==(const T* other) const { return Get() == other; }

private:
    ObjectId id_;
};

}  // namespace engine
