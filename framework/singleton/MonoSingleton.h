#pragma once
// Component singleton base: `class GlobalData : public Common::Singleton::MonoSingleton<GlobalData>`.
//
// Instance() answers the registered component; the first call registers one, the first live
// component of type T in the loaded scenes or else a new object made for it. The component is
// kept across scene loads. Extra components of T are reported and left alone. Once the
// application quits, or the registered component is destroyed, Instance() warns and answers
// nullptr for the rest of the run: callers that may run during shutdown test the result.
//
// What is registered, and whether the run is quitting, is kept in the running engine's
// services: it goes with the run, and every new engine starts with nothing registered.
//
// Subclasses put their set-up in OnInit(), which runs when the component wakes (inside
// Instance() for a component it creates). Overrides of OnDestroy and OnApplicationQuit call
// the base first.
#include <mutex>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/core/Loop.h"
#include "engine/core/World.h"
#include "framework/singleton/RunServices.h"
#include "framework/util/TypeName.h"

namespace Common::Singleton {

template <class T>
class MonoSingleton : public engine::Behaviour {
public:
    static constexpr const char* kTag = "[MonoSingleton] ";

    static T* Instance();
    static T* GetInstance() { return Instance(); }

protected:
    MonoSingleton() = default;

    virtual void OnInit() {}

    void Awake() final {
        engine::DontDestroyOnLoad(&gameObject());
        OnInit();
    }
    void OnDestroy() override {
        // Only the registered component ends the singleton; a stray duplicate going away
        // must not take the service down with it.
        if (State* s = FindInRun<State>(); s && s->instance.Get() == static_cast<T*>(this)) s->quitting = true;
    }
    void OnApplicationQuit() override {
        if (engine::ServiceRegistry* services = RunServices()) services->GetOrCreate<State>().quitting = true;
    }

private:
    // One per type and run, in the run's services.
    struct State {
        engine::Ref<T> instance;
        bool initialized = false;   // a component was registered: later calls skip the search
        bool quitting = false;      // set by quit or by destroying the registered one; never cleared
        std::recursive_mutex lock;  // find-or-create; re-entrant for Instance() from OnInit()
    };
};

template <class T>
T* MonoSingleton<T>::Instance() {
    engine::Loop* loop = engine::Loop::Current();
    if (!loop) {
        engine::Log::Warning(engine::Str(kTag, "Instance '", FullTypeName<T>(), "' asked for with no engine running"));
        return nullptr;
    }
    State& s = loop->Services().GetOrCreate<State>();
    // The engine empties refs at Destroy(), before OnDestroy runs at the end of the frame:
    // a registered component that is gone has been destroyed.
    if (s.initialized && !s.instance) s.quitting = true;
    // Without a world the run is ending (its objects are being torn down): nothing is made.
    engine::World* world = loop->WorldOrNull();
    if (s.quitting || loop->QuitRequested() || !world) {
        engine::Log::Warning(engine::Str(kTag, "Instance '", FullTypeName<T>(),
                                         "' already destroyed on application quit. Won't create again - returning null."));
        return nullptr;
    }
    if (s.initialized) return s.instance.Get();

    std::lock_guard<std::recursive_mutex> guard(s.lock);
    if (T* alive = s.instance.Get()) return alive;

    std::vector<T*> found = world->FindObjectsOfType<T>();
    s.instance = found.empty() ? nullptr : found.front();
    if (found.size() > 1) {
        engine::Log::Error(engine::Str(kTag,
                                       "Something went really wrong  - there should never be more than 1 singleton! "
                                       "Reopenning the scene might fix it."));
        s.initialized = true;
        return s.instance.Get();
    }
    if (found.empty()) {
        engine::GameObject* object = engine::GameObject::Create(FullTypeName<T>());
        T* created = object->AddComponent<T>();  // wakes at once: OnInit runs before we return
        s.instance = created;
        engine::Log::Info(engine::Str("created: ", object->Name()));
        engine::DontDestroyOnLoad(object);
    } else {
        engine::Log::Info(engine::Str(kTag, "Using instance already created: ", found.front()->gameObject().Name()));
    }
    s.initialized = true;
    return s.instance.Get();
}

}  // namespace Common::Singleton
