#pragma once
// The world: loaded scenes, the behaviours that receive callbacks, and the end-of-frame
// destruction queue. One per engine.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/tasks/Task.h"

namespace engine {

class Scene {
public:
    explicit Scene(std::string name, int handle) : name_(std::move(name)), handle_(handle) {}

    const std::string& Name() const { return name_; }
    int Handle() const { return handle_; }
    bool IsLoaded() const { return loaded_; }
    const std::vector<std::unique_ptr<GameObject>>& Roots() const { return roots_; }
    int RootCount() const { return static_cast<int>(roots_.size()); }

private:
    friend class World;
    friend class GameObject;
    friend class Transform;
    std::string name_;
    int handle_;
    bool loaded_ = true;
    bool unloading_ = false;
    std::vector<std::unique_ptr<GameObject>> roots_;
};

enum class LoadSceneMode { Single, Additive };

// Progress of an asynchronous scene load; done once the scene's objects exist.
struct SceneLoadOperation {
    std::string sceneName;
    float progress = 0;
    bool isDone = false;
    std::string error;  // empty on success
    Task<bool> task;    // true when the scene loaded
};

class World {
public:
    // A behaviour's frame callback as the walks call it.
    using FrameCallback = void (*)(Behaviour*);
    // Builds a scene's objects; returns false with an error text when it cannot.
    using SceneSource = std::function<bool(const std::string& name, std::string& error)>;
    using SceneExists = std::function<bool(const std::string& name)>;

    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    static World* Current();

    // Scenes
    Scene& ActiveScene() { return *active_; }
    void SetActiveScene(Scene& scene) { active_ = &scene; }
    Scene& KeepAliveScene() { return *keepAlive_; }
    std::vector<Scene*> LoadedScenes() const;
    Scene* FindScene(const std::string& name) const;
    // Code-built scenes (tests, the app) take precedence over the scene source.
    void RegisterScene(const std::string& name, std::function<void()> build);
    void SetSceneSource(SceneSource source, SceneExists exists) {
        source_ = std::move(source);
        sourceHas_ = std::move(exists);
    }
    // Synchronous load. Single mode destroys every object that is not kept alive.
    bool LoadScene(const std::string& name, LoadSceneMode mode = LoadSceneMode::Single);
    // Takes `frames` frames (at least 1) with progress, then builds the scene.
    std::shared_ptr<SceneLoadOperation> LoadSceneAsync(const std::string& name,
                                                       LoadSceneMode mode = LoadSceneMode::Single,
                                                       int frames = 3);
    void UnloadScene(Scene& scene);

    // Objects in every loaded scene, depth first.
    void ForEachObject(const std::function<void(GameObject&)>& fn, bool includeInactive = false) const;
    template <class T>
    T* FindObjectOfType(bool includeInactive = false) const {
        T* found = nullptr;
        ForEachObjectUntil([&](GameObject& g) {
            if (!includeInactive && !g.ActiveInHierarchy()) return false;
            found = g.GetComponent<T>();
            return found != nullptr;
        });
        return found;
    }
    template <class T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
        std::vector<T*> out;
        ForEachObject(
            [&](GameObject& g) {
                // No vector per object: this runs over the whole world, often every frame.
                for (auto& c : g.Components())
                    if (!c->IsDestroyed())
                        if (auto* t = FastCast<T>(c.get())) out.push_back(t);
            },
            includeInactive);
        return out;
    }

    // The main loop's callback phases
    void RunStarts();
    void RunFixedUpdate();
    void RunUpdate();
    void RunLateUpdate();
    void FlushDestroyed();
    void SendFocus(bool hasFocus);
    void SendPause(bool paused);
    void SendQuit();

    // Instantiate batches: Awake/OnEnable of a tree being built wait until it is whole.
    void BeginBatch() { ++batchDepth_; }
    void EndBatch();
    bool InBatch() const { return batchDepth_ > 0; }

    size_t EnabledBehaviourCount() const { return enabledCount_; }
    // Changes whenever an object moves in the hierarchy or a component comes or goes: caches of
    // what lies above or beside a component hold while it stays the same.
    uint64_t HierarchyVersion() const { return hierarchyVersion_; }
    void HierarchyChanged() { ++hierarchyVersion_; }
    size_t PendingDestroyCount() const { return destroyObjects_.size() + destroyComponents_.size(); }

    // Engine-internal: used by GameObject, Component and Destroy().
    void OnComponentAttached(Component& c);
    void OnActiveChanged(GameObject& root);
    void OnBehaviourEnabledChanged(Behaviour& b);
    void QueueDestroy(GameObject& object);
    void QueueDestroy(Component& component);
    void AddRoot(std::unique_ptr<GameObject> object, Scene& scene);
    std::unique_ptr<GameObject> TakeFromParent(GameObject& object);

private:
    void ForEachObjectUntil(const std::function<bool(GameObject&)>& fn) const;
    void Deliver(GameObject& object, bool active);
    void EnableBehaviour(Behaviour& b);
    void DisableBehaviour(Behaviour& b);
    void AddToList(Behaviour& b);
    void RemoveFromList(Behaviour& b);
    void AddToStart(Behaviour& b);
    void RemoveFromStart(Behaviour& b);
    void MarkTree(GameObject& object);
    void Unlist(Behaviour& b);  // off the update and start lists, routines stopped
    void TearDown(GameObject& object);
    using ObjectList = std::vector<std::unique_ptr<GameObject>>;
    ObjectList* ListOf(GameObject& object);  // the list that owns it
    // Objects of one flush pass that leave together, in release order, and the lists they are in.
    struct Leaving {
        std::vector<ObjectId> ids;
        std::vector<ObjectList*> lists;
        std::unordered_set<const ObjectList*> seen;
        const ObjectList* last = nullptr;
        void Add(GameObject& object, ObjectList* list);
        void Clear();
    };
    // Fills `taken` with the objects in release order.
    void TakeFromParents(const Leaving& leaving, std::vector<std::unique_ptr<GameObject>>& taken);
    void SendLastCallbacks(Component& c);  // OnDisable and OnDestroy of a dying component
    void Compact();
    Scene& NewScene(const std::string& name);
    bool BuildScene(const std::string& name, LoadSceneMode mode, std::string& error);
    template <class Fn>
    void Walk(Fn&& fn);
    template <int K>
    void WalkCallback();

    std::vector<std::unique_ptr<Scene>> scenes_;
    Scene* active_ = nullptr;
    Scene* keepAlive_ = nullptr;
    int nextSceneHandle_ = 1;
    std::map<std::string, std::function<void()>> builders_;
    SceneSource source_;
    SceneExists sourceHas_;

    std::vector<Behaviour*> behaviours_;  // enabled ones; null holes while a walk is running
    // Per frame callback (fixed update, update, late update), the enabled behaviours that
    // override it. An entry carries the function to call, so a pass reads the list and calls,
    // without touching the behaviour's vtable; it is empty until the behaviour has started.
    struct Listed {
        Behaviour* behaviour;
        FrameCallback call;
    };
    std::vector<Listed> callbackLists_[3];
    size_t enabledCount_ = 0;
    std::vector<Behaviour*> starting_;    // enabled but not yet started
    int walking_ = 0;                     // >0 while a callback walk runs: removals leave holes
    bool holes_ = false;

    // Marked, released in FlushDestroyed. Ids, not pointers: an entry may be released with an
    // ancestor before the flush reaches it, and then resolves to nothing.
    std::vector<ObjectId> destroyObjects_;
    std::vector<ObjectId> destroyComponents_;
    Leaving spareLeaving_;                                // room kept between flushes
    std::vector<std::unique_ptr<GameObject>> spareDead_;  // empty; room kept between flushes
    int batchDepth_ = 0;
    std::vector<Ref<GameObject>> batchRoots_;
    uint64_t hierarchyVersion_ = 1;
};

}  // namespace engine
