/*
 * Passes asset requests on to the current engine's loader and runs scene loads and unloads as
 * tasks. Failures surface differently: a missing engine or scene throws, while a failed scene load
 * is only logged.
 */
#include "framework/assets/AA.h"

#include "engine/Engine.h"
#include "engine/base/Log.h"

using namespace engine;

Assets& AA::Loader() {
    Engine* e = Engine::Current();
    if (!e) throw std::logic_error("asset load with no running engine");
    return e->GetAssets();
}

InstantiateHandle AA::InstantiateAsync(const std::string& key, Transform* parent, bool instantiateInWorldSpace,
                                       bool trackHandle) {
    (void)instantiateInWorldSpace;  // templates carry local values; nothing to convert
    (void)trackHandle;
    return Loader().InstantiateAsync(key, parent);
}

Task<> AA::InstantiateAsync_Webgl(std::string key, Ref<GameObject> parent, std::function<void(GameObject*)> action) {
    auto handle = LoadAssetAsync<ObjectTemplate>(key);
    // Waits for the end of the load, not for its success, hence the test that follows.
    co_await handle->GetTask();
    if (!handle->Succeeded() || !action) co_return;
    // Read after the wait: a parent destroyed during the load gives null, and the copy is then
    // made without a parent.
    GameObject* p = parent.Get();
    GameObject* copy = Loader().Instantiate(*handle->Result(), p ? &p->GetTransform() : nullptr);
    if (copy) action(copy);
}

Task<std::shared_ptr<SceneLoadOperation>> ResourcesTool::LoadAsyncScene(std::string sceneName,
                                                                         std::function<void(float)> HandleProgress,
                                                                         LoadSceneMode loadmode) {
    auto op = World::Current()->LoadSceneAsync(sceneName, loadmode);
    while (!op->isDone) {
        // Tested only while the load is pending; one already done at the first check needs no
        // callback.
        if (!HandleProgress) throw std::invalid_argument("LoadAsyncScene needs a progress callback");
        HandleProgress(op->progress);
        co_await Delay(200);
    }
    if (!op->error.empty())
        Log::Error("load scene fail");
    else
        Log::Info("load scene succeed");
    // Returned after a failure too, so callers have to look at its error.
    co_return op;
}

Task<> ResourcesTool::UnLoadScene(std::shared_ptr<SceneLoadOperation> sceneHandle) {
    World* w = World::Current();
    // A null handle and a name no longer loaded end in the same exception.
    Scene* scene = sceneHandle ? w->FindScene(sceneHandle->sceneName) : nullptr;
    if (!scene) throw std::runtime_error("unload of a scene that is not loaded");
    w->UnloadScene(*scene);
    co_await NextFrame();
}
