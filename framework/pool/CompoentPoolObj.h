#pragma once
// Pools extra components on one scene object: clones are new T components on the object that
// carries the template component; handing out enables one, giving back disables it.
#include <memory>
#include <type_traits>

#include "engine/core/GameObject.h"
#include "framework/pool/PoolObject.h"

namespace Common::Pool {

template <class T>
class CompoentPoolObj : public PoolObject<T> {
    static_assert(std::is_base_of_v<engine::Behaviour, T>, "pooled components must be able to be enabled");

public:
    explicit CompoentPoolObj(T* target) : PoolObject<T>(engine::Ref<T>(target)) {}

    void OnSpawn() override {
        if (T* c = this->Target()) c->SetEnabled(true);
    }
    void OnRecycle() override {
        if (T* c = this->Target()) c->SetEnabled(false);
    }
    // The component only; its object stays.
    void OnDestory() override { engine::Destroy(this->Target()); }
    std::shared_ptr<PoolObject<T>> Clone() override {
        T* original = this->Target();
        if (!original) return nullptr;
        return std::make_shared<CompoentPoolObj<T>>(original->gameObject().template AddComponent<T>());
    }
};

}  // namespace Common::Pool
