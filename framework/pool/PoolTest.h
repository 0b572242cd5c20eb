#pragma once
// Developer component for trying a pool in a scene: key "Alpha1" (digit 1 of the main row)
// spawns a copy of `poolTarget` from the pool "testPool", "Alpha2" gives back the oldest one.
// Needs an ObjectPoolCompoent in the scene.
#include <deque>
#include <memory>

#include "engine/assets/WithFields.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "framework/pool/ObjectPool.h"

namespace Common::Pool {

class PoolTest : public engine::WithFields<PoolTest, engine::Behaviour> {
public:
    void SetPoolTarget(engine::GameObject* target) { poolTarget_ = target; }
    const std::deque<ObjectPool<engine::GameObject>::Item>& SpawnedQueue() const { return spawnedQueue_; }

    void Start() override;
    void Update() override;
    // Template fields: "poolTarget" (a reference).
    static void Declare(engine::FieldsOf<PoolTest>& f);

private:
    engine::Ref<engine::GameObject> poolTarget_;
    std::shared_ptr<ObjectPool<engine::GameObject>> pool_;
    std::deque<ObjectPool<engine::GameObject>::Item> spawnedQueue_;  // oldest first
};

}  // namespace Common::Pool
