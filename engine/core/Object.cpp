#include "engine/core/Object.h"

#include "engine/tasks/TaskScope.h"

namespace engine {
namespace {
struct Slot {
    Object* object = nullptr;
    uint32_t generation = 1;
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
    id_ = ObjectId{index, r.slots[index].generation};
}

Object::~Object() {
    if (!destroyed_) MarkDestroyed();
    Registry& r = Slots();
    r.slots[id_.index].object = nullptr;
    r.free.push_back(id_.index);
}

void Object::MarkDestroyed() {
    if (destroyed_) return;
    destroyed_ = true;
    Registry& r = Slots();
    Slot& slot = r.slots[id_.index];
    // A new generation makes every Ref to this object stale at once.
    ++slot.generation;
    if (slot.generation == 0) slot.generation = 1;
    slot.object = nullptr;
    if (tasks_) tasks_->CancelAll();
}

TaskScope& Object::Tasks() {
    if (!tasks_) tasks_ = std::make_unique<TaskScope>();
    return *tasks_;
}

Object* Object::Resolve(ObjectId id) {
    if (!id) return nullptr;
    Registry& r = Slots();
    if (id.index >= r.slots.size()) return nullptr;
    const Slot& slot = r.slots[id.index];
    return slot.generation == id.generation ? slot.object : nullptr;
}

}  // namespace engine
