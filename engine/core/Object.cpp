#include "engine/core/Object.h"

#include <cstdlib>
#include <new>

#include "engine/tasks/TaskScope.h"

namespace engine {
namespace detail {
constinit ObjectSlots g_objectSlots;

namespace {
// Grows a plain array the table never gives back.
template <class T>
T* Grow(T* data, uint32_t& capacity) {
    const uint32_t wanted = capacity ? capacity * 2 : 1024;
    T* grown = static_cast<T*>(std::realloc(data, sizeof(T) * wanted));
    if (!grown) throw std::bad_alloc();
    capacity = wanted;
    return grown;
}

uint32_t TakeSlot() {
    ObjectSlots& t = g_objectSlots;
    if (t.freeCount > 0) return t.free[--t.freeCount];
    if (t.count == 0) {  // slot 0, never handed out
        t.slots = Grow(t.slots, t.capacity);
        t.slots[t.count++] = ObjectSlot{};
    }
    if (t.count == t.capacity) t.slots = Grow(t.slots, t.capacity);
    t.slots[t.count] = ObjectSlot{};
    return t.count++;
}

void ReleaseSlot(uint32_t index) {
    ObjectSlots& t = g_objectSlots;
    if (t.freeCount == t.freeCapacity) t.free = Grow(t.free, t.freeCapacity);
    t.free[t.freeCount++] = index;
}
}  // namespace
}  // namespace detail

Object::Object() {
    const uint32_t index = detail::TakeSlot();
    detail::ObjectSlot& slot = detail::g_objectSlots.slots[index];
    slot.object = this;
    slot.live = true;
    id_ = ObjectId{index, slot.generation};
}

Object::~Object() {
    if (!destroyed_) MarkDestroyed();
    detail::ObjectSlot& slot = detail::g_objectSlots.slots[id_.index];
    // A new generation: ids of this object, queued ones too, never resolve again.
    ++slot.generation;
    if (slot.generation == 0) slot.generation = 1;
    slot.object = nullptr;
    detail::ReleaseSlot(id_.index);
}

void Object::MarkDestroyed() {
    if (destroyed_) return;
    destroyed_ = true;
    // Every Ref to this object tests empty from now on.
    detail::g_objectSlots.slots[id_.index].live = false;
    if (tasks_) tasks_->CancelAll();
}

TaskScope& Object::Tasks() {
    if (!tasks_) tasks_ = std::make_unique<TaskScope>();
    return *tasks_;
}

}  // namespace engine
