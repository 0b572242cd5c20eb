#pragma once
// The game's thin layer over the engine's addressable assets: loads and instantiates by
// address, awaiters for the handles, the built-in resource folder and scene loads with
// progress polled every 200 ms of game time.
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

#include "engine/assets/Assets.h"
#include "engine/core/World.h"
#include "engine/tasks/Task.h"

// A failed handle's error, raised in the task that awaits it.
struct AssetLoadError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

class AA {
public:
    template <class T>
    static engine::AssetHandle<T> LoadAssetAsync(const std::string& key) {
        return Loader().LoadAsync<T>(key);
    }
    static engine::InstantiateHandle InstantiateAsync(const std::string& key, engine::Transform* parent = nullptr,
                                                      bool instantiateInWorldSpace = false, bool trackHandle = true);
    // Loads the template, then makes an ordinary copy under `parent` and hands it to `action`;
    // no copy without an action, and nothing at all on a failed load. Start it as a routine.
    static engine::Task<> InstantiateAsync_Webgl(std::string key, engine::Ref<engine::GameObject> parent,
                                                 std::function<void(engine::GameObject*)> action);

    static engine::Assets& Loader();
};

namespace AsyncOperationHandleExtensions {

// co_await GetAwaiter(handle): the result on success, AssetLoadError otherwise; a handle that is
// already done continues at once.
template <class T>
struct AsyncOperationHandleAwaiter {
    engine::AssetHandle<T> _handle;
    bool await_ready() const { return _handle->IsDone(); }
    template <class P>
    void await_suspend(std::coroutine_handle<P> h) {
        _handle->GetTask().State()->OnDone(h.promise().life);
    }
    std::shared_ptr<const T> await_resume() const {
        if (!_handle->Succeeded()) throw AssetLoadError(_handle->Error());
        return _handle->Result();
    }
};

struct InstantiateAwaiter {
    engine::InstantiateHandle _handle;
    bool await_ready() const { return _handle->IsDone(); }
    template <class P>
    void await_suspend(std::coroutine_handle<P> h) {
        _handle->GetTask().State()->OnDone(h.promise().life);
    }
    engine::GameObject* await_resume() const {
        if (!_handle->Succeeded()) throw AssetLoadError(_handle->Error());
        return _handle->Result();
    }
};

template <class T>
AsyncOperationHandleAwaiter<T> GetAwaiter(engine::AssetHandle<T> handle) {
    return {std::move(handle)};
}
inline InstantiateAwaiter GetAwaiter(engine::InstantiateHandle handle) { return {std::move(handle)}; }

template <class T>
engine::Task<std::shared_ptr<const T>> ToTask(engine::AssetHandle<T> handle) {
    co_return co_await GetAwaiter(std::move(handle));
}
inline engine::Task<engine::GameObject*> ToTask(engine::InstantiateHandle handle) {
    co_return co_await GetAwaiter(std::move(handle));
}

}  // namespace AsyncOperationHandleExtensions

class ResourcesTool {
public:
    // From the built-in resource folder ("resources/<assetName>"); nothing when it is missing.
    template <class T>
    static engine::Task<std::shared_ptr<const T>> LoadAssetAsync(std::string assetName) {
        auto handle = AA::Loader().LoadAsync<T>("resources/" + assetName);
        co_await handle->GetTask();
        co_return handle->Succeeded() ? handle->Result() : nullptr;
    }

    // Reports progress every 200 ms of game time until done, then calls one of the callbacks.
    template <class T>
    static engine::Task<> LoadAsset(std::string assetName, std::function<void(float)> HandleProgress,
                                    std::function<void(std::shared_ptr<const T>)> handleSucceed,
                                    std::function<void()> handleFail) {
        auto handle = AA::LoadAssetAsync<T>(assetName);
        while (!handle->IsDone()) {
            if (!HandleProgress) throw std::invalid_argument("LoadAsset needs a progress callback");
            HandleProgress(handle->Progress());
            co_await engine::Delay(200);
        }
        if (handle->Succeeded()) {
            if (handleSucceed) handleSucceed(handle->Result());
        } else if (handleFail) {
            handleFail();
        }
    }

    // The scene load's operation is its handle; the caller keeps it to unload the scene.
    static engine::Task<std::shared_ptr<engine::SceneLoadOperation>> LoadAsyncScene(
        std::string sceneName, std::function<void(float)> HandleProgress,
        engine::LoadSceneMode loadmode = engine::LoadSceneMode::Single);
    static engine::Task<> UnLoadScene(std::shared_ptr<engine::SceneLoadOperation> sceneHandle);
};
