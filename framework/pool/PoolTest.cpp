/*
 * Start makes one pool around the target, and Update moves its copies through a first-in,
 * first-out queue on key presses. Without a pool component, pool_ stays null and Update does
 * nothing.
 */
#include "framework/pool/PoolTest.h"

#include "engine/assets/Fields.h"
#include "engine/base/Log.h"
#include "engine/input/UiInput.h"
#include "framework/pool/GameObjPoolObj.h"
#include "framework/pool/ObjectPoolCompoent.h"

namespace Common::Pool {

void PoolTest::Start() {
    ObjectPoolCompoent* pools = ObjectPoolCompoent::Instance();
    if (!pools) {
        engine::Log::Warning("PoolTest: no ObjectPoolCompoent in the scene; nothing to test");
        return;
    }
    pool_ = pools->CreatPool<engine::GameObject>(std::make_shared<GameObjPoolObj>(poolTarget_.Get()), "testPool");
}

void PoolTest::Update() {
    engine::UiInput* input = engine::UiInput::Current();
    if (!pool_ || !input) return;
    if (input->GetKeyDown("Alpha1"))
        if (auto item = pool_->SpawnObj()) spawnedQueue_.push_back(item);
    // Tested after the spawn, so with an empty queue and both keys down in one frame, the new copy
    // goes straight back.
    if (input->GetKeyDown("Alpha2") && !spawnedQueue_.empty()) {
        pool_->RecycleObj(spawnedQueue_.front());
        spawnedQueue_.pop_front();
    }
}

void PoolTest::Declare(engine::FieldsOf<PoolTest>& f) {
    f.Field("poolTarget", &PoolTest::poolTarget_);
}

}  // namespace Common::Pool
