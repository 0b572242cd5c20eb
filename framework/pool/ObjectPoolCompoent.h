#pragma once
// The scene's pool registry. Placed in a scene (nothing makes it on demand); the component that
// woke last in the running engine is the one Instance() answers, and nullptr once it is
// destroyed or before one woke in this run.
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "framework/pool/ObjectPool.h"
#include "framework/pool/ObjectPoolManager.h"

namespace Common::Pool {

class ObjectPoolCompoent : public engine::Behaviour {
public:
    static ObjectPoolCompoent* Instance();

    void Awake() override;
    std::unique_ptr<engine::Component> Clone() const override { return std::make_unique<ObjectPoolCompoent>(); }

    // Pools

    // The pool under the name (an existing one is kept, with a warning); nullptr when a pool of
    // another element type sits under the same key.
    template <class T>
    std::shared_ptr<ObjectPool<T>> CreatPool(std::shared_ptr<PoolObject<T>> obj, const std::string& poolName) {
        return std::dynamic_pointer_cast<ObjectPool<T>>(Manager().CreatePool<T>(std::move(obj), poolName));
    }
    template <class T>
    std::shared_ptr<ObjectPool<T>> TryGetPool(const std::string& poolName) {
        return std::dynamic_pointer_cast<ObjectPool<T>>(Manager().GetPool<T>(poolName));
    }
    template <class T>
    void DestoryPool(const std::string& poolName) {
        Manager().DestoryPool<T>(poolName);
    }

    ObjectPoolManager& Manager();

private:
    struct Registered;  // the run's published component, in the run's services
    std::unique_ptr<ObjectPoolManager> poolManager_;  // made on wake
};

}  // namespace Common::Pool
