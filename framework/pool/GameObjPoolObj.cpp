/*
 * Toggles and copies a scene object; once it is gone, spawning and recycling do nothing.
 */
#include "framework/pool/GameObjPoolObj.h"

namespace Common::Pool {

void GameObjPoolObj::OnSpawn() {
    if (engine::GameObject* g = Target()) {
        g->SetActive(true);
        // Applies to first spawns too: a template scaled 2 yields copies at 1.
        g->GetTransform().SetLocalScale(engine::Vector3::one());
    }
}

void GameObjPoolObj::OnRecycle() {
    if (engine::GameObject* g = Target()) g->SetActive(false);
}

void GameObjPoolObj::OnDestory() { engine::Destroy(Target()); }

std::shared_ptr<PoolObject<engine::GameObject>> GameObjPoolObj::Clone() {
    engine::GameObject* original = Target();
    // ObjectPool::SpawnObj turns this null into a logged error and returns nullptr.
    if (!original) return nullptr;
    engine::GameObject* copy = engine::Instantiate(*original, nullptr);
    copy->GetTransform().SetPosition(engine::Vector3::zero());
    copy->GetTransform().SetRotation(engine::Quaternion::identity());
    return std::make_shared<GameObjPoolObj>(copy);
}

}  // namespace Common::Pool
