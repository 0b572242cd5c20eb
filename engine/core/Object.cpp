#include "engine/core/Object.h"

#include "engine/tasks/TaskScope.h"

namespace engine {
namespace {
// A slot keeps its object from construction to the destructor; `live` ends at Destroy(), the
// generation changes when the memory goes.
struct Slot {
    Object* object = nullptr;
    uint32_t generation = 1;
    bool live = false;
};
// Slot 0 stays empty so a default ObjectId never resolves.
struct Registry {
    std::vector<Slot> slots{Slot{}};
    std::vector<uint32_t> free;
};
Registry& Slots() {
    static Registry registry;
    return registry;
}
// The slot an id names while its generation holds; nullptr for a stale or empty id.
const Slot* SlotOf(ObjectId id) {
    if (!id) return nullptr;
    Registry& r = Slots();
    if (id.index >= r.slots.size()) return nullptr;
    const Slot& slot = r.slots[id.index];
    return slot.generation == id.generation ? &slot : nullptr;
}
}  // namespace

Object::Object() {
    Registry& r = Slots();
    uint32_t index;
    if (!r.free.empty()) {
        index = r.free.back();
        r.free.pop_back();
    } else {
        index = static_cast<uint32_t>(r.slots.size());
        r.slots.push_back(Slot{});
    }
    r.slots[index].object = this;
    r.slots[index].live = true;
    id_ = ObjectId{index, r.slots[index].generation};
}

Object::~Object() {
    if (!destroyed_) MarkDestroyed();
    Registry& r = Slots();
    Slot& slot = r.slots[id_.index];
    // A new generation: ids of this object, queued ones too, never resolve again.
    ++slot.generation;
    if (slot.generation == 0) slot.generation = 1;
    slot.object = nullptr;
    r.free.push_back(id_.index);
}

void Object::MarkDestroyed() {
    if (destroyed_) return;
    destroyed_ = true;
    // Every Ref to this object tests empty from now on.
    Slots().slots[id_.index].live = false;
    if (tasks_) tasks_->CancelAll();
}

TaskScope& Object::Tasks() {
    if (!tasks_) tasks_ = std::make_unique<TaskScope>();
    return *tasks_;
}

Object* Object::Resolve(ObjectId id) {
    const Slot* slot = SlotOf(id);
    return slot && slot->live ? slot->object : nullptr;
}

Object* Object::ResolveUnreleased(ObjectId id) {
    const Slot* slot = SlotOf(id);
    return slot ? slot->object : nullptr;
}

}  // namespace engine
