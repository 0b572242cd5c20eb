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
class Object;

namespace detail {
// The slot table behind ObjectIds. A slot keeps its object from construction to the destructor;
// `live` ends at Destroy(), the generation changes when the memory goes. Slot 0 stays empty so
// a default ObjectId never resolves. Never destroyed: objects may be released after static
// destructors have run.
struct ObjectSlot {
    Object* object = nullptr;
    uint32_t generation = 1;
    bool live = false;
};
struct ObjectSlots {
    ObjectSlot* slots = nullptr;
    uint32_t count = 0;  // slots made, slot 0 included
    uint32_t capacity = 0;
    uint32_t* free = nullptr;  // indices of released slots
    uint32_t freeCount = 0;
    uint32_t freeCapacity = 0;
};
extern ObjectSlots g_objectSlots;

// The slot an id names while its generation holds; nullptr for a stale or empty id.
inline const ObjectSlot* SlotOf(ObjectId id) {
    if (id.index == 0 || id.index >= g_objectSlots.count) return nullptr;
    const ObjectSlot& slot = g_objectSlots.slots[id.index];
    return slot.generation == id.generation ? &slot : nullptr;
}
}  // namespace detail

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

    // Looks up a live object; nullptr for a stale or empty id. Inline: every Ref and owner
    // check comes here.
    static Object* Resolve(ObjectId id) {
        const detail::ObjectSlot* slot = detail::SlotOf(id);
        return slot && slot->live ? slot->object : nullptr;
    }
    // Resolve for an id some object was given (never a default id): true while that object
    // lives. One load and two compares, for checks made very often (tween owners).
    static bool IsLive(ObjectId issued) {
        const detail::ObjectSlot& slot = detail::g_objectSlots.slots[issued.index];
        return slot.generation == issued.generation && slot.live;
    }
    // Also finds an object that is destroyed but not yet released (the end-of-frame queue);
    // nullptr once its memory is gone.
    static Object* ResolveUnreleased(ObjectId id) {
        const detail::ObjectSlot* slot = detail::SlotOf(id);
        return slot ? slot->object : nullptr;
    }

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
