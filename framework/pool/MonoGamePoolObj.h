#pragma once
// Pools a component together with its scene object: clones copy the whole object as a new root
// object; the object is shown when handed out and hidden when given back.
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/base/Log.h"
#include "framework/pool/PoolObject.h"
#include "framework/util/TypeName.h"

namespace Common::Pool {

template <class T>
class MonoGamePoolObj : public PoolObject<T> {
public:
    explicit MonoGamePoolObj(T* target) : PoolObject<T>(engine::Ref<T>(target)) {}

    void OnSpawn() override {
        if (T* c = this->Target()) {
            c->gameObject().SetActive(true);
            c->transform().SetLocalScale(engine::Vector3::one());
        }
    }
    void OnRecycle() override {
        if (T* c = this->Target()) c->gameObject().SetActive(false);
    }
    void OnDestory() override {
        if (T* c = this->Target()) engine::Destroy(&c->gameObject());
    }
    // The copy's own T; nullptr when T cannot be copied (its Clone() answers nothing).
    std::shared_ptr<PoolObject<T>> Clone() override {
        T* original = this->Target();
        if (!original) return nullptr;
        engine::GameObject* copy = engine::Instantiate(original->gameObject(), nullptr);
        copy->GetTransform().SetPosition(engine::Vector3::zero());
        copy->GetTransform().SetRotation(engine::Quaternion::identity());
        T* component = copy->template GetComponent<T>();
        if (!component) {
            engine::Log::Error(engine::Str("MonoGamePoolObj: the copy of '", original->gameObject().Name(), "' has no ",
                                           FullTypeName<T>()));
            engine::Destroy(copy);
            return nullptr;
        }
        return std::make_shared<MonoGamePoolObj<T>>(component);
    }
};

}  // namespace Common::Pool
