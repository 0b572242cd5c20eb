#include "framework/pool/ObjectPoolCompoent.h"

namespace Common::Pool {

void ObjectPoolCompoent::Awake() {
    if (!poolManager_) poolManager_ = std::make_unique<ObjectPoolManager>();
    instance_ = this;
}

ObjectPoolManager& ObjectPoolCompoent::Manager() {
    // A component that has not woken yet (inactive object) still answers with an empty registry.
    if (!poolManager_) poolManager_ = std::make_unique<ObjectPoolManager>();
    return *poolManager_;
}

}  // namespace Common::Pool
