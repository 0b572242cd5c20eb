#pragma once
// Light component singleton: no lock, no quit guard, no logging. A second component of T that
// wakes while one is registered destroys its own object. Instance() finds the first live T in
// the loaded scenes or makes an object named after T (short name) for it.
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "framework/util/TypeName.h"

template <class T>
class WikiSingleton : public engine::Behaviour {
public:
    static T* Instance() {
        if (T* alive = instance_.Get()) return alive;
        engine::World* world = engine::World::Current();
        if (!world) return nullptr;
        T* found = world->FindObjectOfType<T>();
        if (!found) found = engine::GameObject::Create(ShortTypeName<T>())->template AddComponent<T>();
        instance_ = found;
        return found;
    }

protected:
    WikiSingleton() = default;

    void Awake() override {
        if (instance_) {
            engine::Destroy(&gameObject());
            return;
        }
        instance_ = static_cast<T*>(this);
        engine::DontDestroyOnLoad(&gameObject());
    }

private:
    // A ref, so a component of an earlier run (engine) never answers.
    static inline engine::Ref<T> instance_;
};
