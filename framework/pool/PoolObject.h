#pragma once
// One pooled thing and what cloning, handing out, taking back and ending mean for it.
// Engine objects (scene objects, components) are held through engine::Ref, so a pooled object
// destroyed elsewhere (a scene load, a stray Destroy) reads as gone instead of dangling; plain
// values are held inside the wrapper.
#include <memory>
#include <type_traits>

#include "engine/core/Object.h"

namespace Common::Pool {

template <class T>
class PoolObject {
public:
    static constexpr bool kEngineObject = std::is_base_of_v<engine::Object, T>;
    using Handle = std::conditional_t<kEngineObject, engine::Ref<T>, T>;

    explicit PoolObject(Handle target) : target_(std::move(target)) {}
    virtual ~PoolObject() = default;
    PoolObject(const PoolObject&) = delete;
    PoolObject& operator=(const PoolObject&) = delete;

    int Id() const { return id_; }
    void SetId(int id) { id_ = id; }
    bool IsUsed() const { return isUsed_; }
    void SetUsed(bool used) { isUsed_ = used; }

    // nullptr once an engine object is gone.
    T* Target() const {
        if constexpr (kEngineObject)
            return target_.Get();
        else
            return const_cast<T*>(&target_);
    }
    // False once the wrapped engine object is gone; such objects are never handed out again.
    bool IsAlive() const { return Target() != nullptr; }

    // Hooks of the kind
    virtual void OnRecycle() = 0;
    virtual void OnSpawn() = 0;
    virtual void OnDestory() = 0;
    // A new wrapper around a copy of the target; nullptr when no copy can be made.
    virtual std::shared_ptr<PoolObject<T>> Clone() = 0;

private:
    int id_ = 0;
    bool isUsed_ = false;  // handed out
    Handle target_;
};

}  // namespace Common::Pool
