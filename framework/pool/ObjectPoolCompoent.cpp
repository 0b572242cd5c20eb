#include "framework/pool/ObjectPoolCompoent.h"

#include "framework/singleton/RunServices.h"

namespace Common::Pool {

struct ObjectPoolCompoent::Registered {
    engine::Ref<ObjectPoolCompoent> component;
};

ObjectPoolCompoent* ObjectPoolCompoent::Instance() {
    Registered* r = Common::Singleton::FindInRun<Registered>();
    return r ? r->component.Get() : nullptr;
}

void ObjectPoolCompoent::Awake() {
    if (!poolManager_) poolManager_ = std::make_unique<ObjectPoolManager>();
    Common::Singleton::InRun<Registered>().component = this;
}

ObjectPoolManager& ObjectPoolCompoent::Manager() {
    // A component that has not woken yet (inactive object) still answers with an empty registry.
    if (!poolManager_) poolManager_ = std::make_unique<ObjectPoolManager>();
    return *poolManager_;
}

}  // namespace Common::Pool
