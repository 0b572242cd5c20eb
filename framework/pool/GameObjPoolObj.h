#pragma once
// Pools whole scene objects: clones are new root objects, shown when handed out and hidden
// when given back.
#include <memory>

#include "engine/core/GameObject.h"
#include "framework/pool/PoolObject.h"

namespace Common::Pool {

class GameObjPoolObj : public PoolObject<engine::GameObject> {
public:
    explicit GameObjPoolObj(engine::GameObject* target) : PoolObject(engine::Ref<engine::GameObject>(target)) {}

    // Active, at local scale (1, 1, 1) whatever it was given back with.
    void OnSpawn() override;
    void OnRecycle() override;
    void OnDestory() override;
    // A copy as a new root object at the world origin, unrotated.
    std::shared_ptr<PoolObject<engine::GameObject>> Clone() override;
};

}  // namespace Common::Pool
