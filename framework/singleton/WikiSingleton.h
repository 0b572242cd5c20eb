#pragma once
// Light component singleton: no lock, no quit guard, no logging. A second component of T that
// wakes while one is registered destroys its own object. Instance() finds the first live T in
// the loaded scenes or makes an object named after T (short name) for it. The registered
// component is kept in the running engine's services, so each run starts with none.
#include "engine/core/GameObject.h"
#include "engine/core/Loop.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "framework/singleton/RunServices.h"
#include "framework/util/TypeName.h"

template <class T>
class WikiSingleton : public engine::Behaviour {
public:
    // nullptr when no engine is running or its objects are being torn down.
    static T* Instance() {
        engine::Loop* loop = engine::Loop::Current();
        engine::World* world = loop ? loop->WorldOrNull() : nullptr;
        if (!world) return nullptr;
        Registered& r = loop->Services().GetOrCreate<Registered>();
        if (T* alive = r.instance.Get()) return alive;
        T* found = world->FindObjectOfType<T>();
        if (!found) found = engine::GameObject::Create(ShortTypeName<T>())->template AddComponent<T>();
        r.instance = found;
        return found;
    }

protected:
    WikiSingleton() = default;

    void Awake() override {
        engine::ServiceRegistry* services = Common::Singleton::RunServices();
        if (!services) return;
        Registered& r = services->GetOrCreate<Registered>();
        if (r.instance) {
            engine::Destroy(&gameObject());
            return;
        }
        r.instance = static_cast<T*>(this);
        engine::DontDestroyOnLoad(&gameObject());
    }

private:
    struct Registered {
        engine::Ref<T> instance;
    };
};
