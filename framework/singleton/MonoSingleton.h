#pragma once
// Component singleton base: `class GlobalData : public Common::Singleton::MonoSingleton<GlobalData>`.
//
// Instance() answers the registered component; the first call registers one, the first live
// component of type T in the loaded scenes or else a new object made for it. The component is
// kept across scene loads. Extra components of T are reported and left alone. Once the
// application quits, or the registered component is destroyed, Instance() warns and answers
// nullptr for the rest of the run: callers that may run during shutdown test the result.
// Every run (engine) starts over with nothing registered.
//
// Subclasses put their set-up in OnInit(), which runs when the component wakes (inside
// Instance() for a component it creates). Overrides of OnDestroy and OnApplicationQuit call
// the base first.
#include <cstdint>
#include <mutex>
#include <string>

#include "engine/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/base/Log.h"
#include "engine/core/World.h"
#include "framework/singleton/EngineRun.h"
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
        run_ = CurrentEngineRun();
        engine::DontDestroyOnLoad(&gameObject());
        OnInit();
    }
    void OnDestroy() override {
        State& s = Current();
        // Only the registered component ends the singleton; a stray duplicate going away
        // must not take the service down with it.
        if (s.run == run_ && s.instance.Get() == static_cast<T*>(this)) s.quitting = true;
    }
    void OnApplicationQuit() override {
        State& s = Current();
        if (s.run == run_) s.quitting = true;
    }

private:
    struct State {
        uint64_t run = 0;
        engine::Ref<T> instance;
        bool initialized = false;  // a component was registered: later calls skip the search
        bool quitting = false;     // set by quit or by destroying the registered one; never cleared
        std::recursive_mutex lock;  // find-or-create; re-entrant for Instance() from OnInit()
    };
    static State& Current() {
        static State state;
        uint64_t run = CurrentEngineRun();
        if (state.run != run) {
            state.run = run;
            state.instance.Reset();
            state.initialized = false;
            state.quitting = false;
        }
        return state;
    }

    uint64_t run_ = 0;  // run in which this component woke
};

template <class T>
T* MonoSingleton<T>::Instance() {
    engine::Engine* engine = engine::Engine::Current();
    if (!engine) {
        engine::Log::Warning(engine::Str(kTag, "Instance '", FullTypeName<T>(), "' asked for with no engine running"));
        return nullptr;
    }
    State& s = Current();
    // The engine empties refs at Destroy(), before OnDestroy runs at the end of the frame:
    // a registered component that is gone has been destroyed.
    if (s.initialized && !s.instance) s.quitting = true;
    if (s.quitting || engine->QuitRequested()) {
        engine::Log::Warning(engine::Str(kTag, "Instance '", FullTypeName<T>(),
                                         "' already destroyed on application quit. Won't create again - returning null."));
        return nullptr;
    }
    if (s.initialized) return s.instance.Get();

    std::lock_guard<std::recursive_mutex> guard(s.lock);
    if (T* alive = s.instance.Get()) return alive;

    engine::World& world = engine->GetWorld();
    std::vector<T*> found = world.FindObjectsOfType<T>();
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
