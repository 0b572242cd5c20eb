#include "engine/core/World.h"

#include <algorithm>
#include <cstdint>

#include "engine/base/Log.h"
#include "engine/core/Loop.h"

namespace engine {
World::World() {
    keepAlive_ = &NewScene("DontDestroyOnLoad");
    active_ = &NewScene("Untitled");
}

World::~World() {
    // Everything goes, kept-alive objects too; OnDisable/OnDestroy still run.
    for (auto& scene : scenes_)
        for (auto& root : scene->roots_)
            if (!root->IsDestroyed()) QueueDestroy(*root);
    FlushDestroyed();
    scenes_.clear();
}

World* World::Current() {
    Loop* loop = Loop::Current();
    return loop ? loop->WorldOrNull() : nullptr;
}

Scene& World::NewScene(const std::string& name) {
    scenes_.push_back(std::make_unique<Scene>(name, nextSceneHandle_++));
    return *scenes_.back();
}

std::vector<Scene*> World::LoadedScenes() const {
    std::vector<Scene*> out;
    for (auto& s : scenes_)
        if (!s->unloading_) out.push_back(s.get());
    return out;
}

Scene* World::FindScene(const std::string& name) const {
    for (auto& s : scenes_)
        if (!s->unloading_ && s->name_ == name) return s.get();
    return nullptr;
}

void World::RegisterScene(const std::string& name, std::function<void()> build) { builders_[name] = std::move(build); }

bool World::BuildScene(const std::string& name, LoadSceneMode mode, std::string& error) {
    auto builder = builders_.find(name);
    if (builder == builders_.end() && (!source_ || (sourceHas_ && !sourceHas_(name)))) {
        error = Str("scene '", name, "' is not known");
        return false;
    }
    if (mode == LoadSceneMode::Single) {
        for (auto& s : scenes_) {
            if (s.get() == keepAlive_ || s->unloading_) continue;
            UnloadScene(*s);
        }
    }
    Scene& scene = NewScene(name);
    Scene* previousActive = active_;
    active_ = &scene;
    bool ok = true;
    BeginBatch();
    if (builder != builders_.end())
        builder->second();
    else
        ok = source_(name, error);
    EndBatch();
    if (!ok) {
        UnloadScene(scene);
        active_ = (mode == LoadSceneMode::Single || !previousActive || previousActive->unloading_) ? nullptr
                                                                                                  : previousActive;
        if (!active_) active_ = &NewScene("Untitled");
        return false;
    }
    if (mode == LoadSceneMode::Additive && previousActive && !previousActive->unloading_) active_ = previousActive;
    return true;
}

bool World::LoadScene(const std::string& name, LoadSceneMode mode) {
    std::string error;
    if (!BuildScene(name, mode, error)) {
        Log::Error(Str("scene load failed: ", error));
        return false;
    }
    return true;
}

std::shared_ptr<SceneLoadOperation> World::LoadSceneAsync(const std::string& name, LoadSceneMode mode, int frames) {
    auto op = std::make_shared<SceneLoadOperation>();
    op->sceneName = name;
    frames = std::max(frames, 1);
    op->task = [](World* world, std::shared_ptr<SceneLoadOperation> op, LoadSceneMode mode, int frames) -> Task<bool> {
        for (int i = 0; i < frames; ++i) {
            op->progress = 0.9f * static_cast<float>(i + 1) / static_cast<float>(frames);
            co_await NextFrame();
        }
        std::string error;
        bool ok = world->BuildScene(op->sceneName, mode, error);
        op->error = error;
        if (!ok) Log::Error(Str("scene load failed: ", error));
        op->progress = 1.f;
        op->isDone = true;
        co_return ok;
    }(this, op, mode, frames);
    return op;
}

void World::UnloadScene(Scene& scene) {
    if (&scene == keepAlive_ || scene.unloading_) return;
    scene.unloading_ = true;
    scene.loaded_ = false;
    for (auto& root : scene.roots_)
        if (!root->IsDestroyed()) QueueDestroy(*root);
    if (active_ == &scene) {
        active_ = nullptr;
        for (auto& s : scenes_)
            if (s.get() != keepAlive_ && !s->unloading_) active_ = s.get();
        if (!active_) active_ = &NewScene("Untitled");
    }
}

// --- walks -----------------------------------------------------------------------------------

void World::ForEachObjectUntil(const std::function<bool(GameObject&)>& fn) const {
    std::function<bool(GameObject&)> walk = [&](GameObject& g) -> bool {
        if (g.IsDestroyed()) return false;
        if (fn(g)) return true;
        for (size_t i = 0; i < g.children_.size(); ++i)
            if (walk(*g.children_[i])) return true;
        return false;
    };
    for (auto& s : scenes_) {
        if (s->unloading_) continue;
        for (size_t i = 0; i < s->roots_.size(); ++i)
            if (walk(*s->roots_[i])) return;
    }
}

void World::ForEachObject(const std::function<void(GameObject&)>& fn, bool includeInactive) const {
    ForEachObjectUntil([&](GameObject& g) {
        if (includeInactive || g.ActiveInHierarchy()) fn(g);
        return false;
    });
}

// --- activation ------------------------------------------------------------------------------

namespace {
// The frame callbacks a behaviour's class overrides, from the functions its vtable holds
// against those of a class that overrides none. Reading a bound member function's address is a
// g++ extension; other compilers put every behaviour on every list, which costs only speed.
constexpr void (Behaviour::*kFrameCallbacks[3])() = {&Behaviour::FixedUpdate, &Behaviour::Update,
                                                     &Behaviour::LateUpdate};
#if defined(__GNUC__) && !defined(__clang__)
class NoFrameCallbacks final : public Behaviour {};

// The function a virtual call of callback k on `b` would reach: the walk calls it directly.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wpmf-conversions"
World::FrameCallback Bound(Behaviour& b, int k) { return (World::FrameCallback)(b.*kFrameCallbacks[k]); }
#pragma GCC diagnostic pop

uint8_t FrameCallbacksOf(Behaviour& b) {
    // Made once and kept: its functions are the defaults, whatever run asks.
    static Behaviour& plain = *new NoFrameCallbacks;
    uint8_t mask = 0;
    for (int k = 0; k < 3; ++k)
        if (Bound(b, k) != Bound(plain, k)) mask |= static_cast<uint8_t>(1u << k);
    return mask;
}
#else
template <int K>
void CallVirtual(Behaviour* b) {
    (b->*kFrameCallbacks[K])();
}
World::FrameCallback Bound(Behaviour&, int k) {
    constexpr World::FrameCallback calls[3] = {&CallVirtual<0>, &CallVirtual<1>, &CallVirtual<2>};
    return calls[k];
}
uint8_t FrameCallbacksOf(Behaviour&) { return 1 | 2 | 4; }
#endif
}  // namespace

void World::OnComponentAttached(Component& c) {
    HierarchyChanged();
    auto* b = dynamic_cast<Behaviour*>(&c);
    if (!b) return;
    b->frameCallbacks_ = FrameCallbacksOf(*b);
    GameObject& g = c.gameObject();
    if (InBatch() || !g.inHierarchy_) return;  // woken when the object becomes active
    b->awoken_ = true;
    b->Awake();
    if (b->enabled_ && !b->IsDestroyed() && g.inHierarchy_ && !b->enabledState_) EnableBehaviour(*b);
}

void World::OnActiveChanged(GameObject& root) {
    if (InBatch()) {
        batchRoots_.push_back(Ref<GameObject>(&root));
        return;
    }
    GameObject* parent = root.parent_;
    Deliver(root, parent ? parent->inHierarchy_ : true);
}

void World::Deliver(GameObject& g, bool parentActive) {
    bool now = parentActive && g.activeSelf_ && !g.IsDestroyed();
    if (now != g.inHierarchy_) {
        g.inHierarchy_ = now;
        // Index loops: callbacks may add components and children while we walk.
        for (size_t i = 0; i < g.components_.size(); ++i) {
            auto* b = dynamic_cast<Behaviour*>(g.components_[i].get());
            if (!b || b->IsDestroyed()) continue;
            if (now) {
                if (!g.inHierarchy_) break;  // deactivated again by an earlier callback
                if (!b->awoken_) {
                    b->awoken_ = true;
                    b->Awake();
                }
                if (b->enabled_ && !b->enabledState_ && !b->IsDestroyed() && g.inHierarchy_) EnableBehaviour(*b);
            } else if (b->enabledState_) {
                DisableBehaviour(*b);
            }
        }
    }
    std::vector<Ref<GameObject>> kids;
    kids.reserve(g.children_.size());
    for (auto& c : g.children_) kids.emplace_back(c.get());
    for (auto& k : kids)
        if (GameObject* child = k.Get(); child && child->parent_ == &g) Deliver(*child, g.inHierarchy_);
}

void World::EndBatch() {
    if (--batchDepth_ > 0) return;
    auto roots = std::move(batchRoots_);
    batchRoots_.clear();
    for (auto& r : roots) {
        GameObject* g = r.Get();
        if (!g) continue;
        // A parent still waiting in the batch wakes its children itself, in order.
        GameObject* p = g->parent_;
        if (p && p->inHierarchy_ != p->ActiveInHierarchy()) continue;
        Deliver(*g, p ? p->inHierarchy_ : true);
    }
}

void World::OnBehaviourEnabledChanged(Behaviour& b) {
    GameObject& g = b.gameObject();
    if (!g.inHierarchy_ || !b.awoken_) return;
    if (b.enabled_ && !b.enabledState_)
        EnableBehaviour(b);
    else if (!b.enabled_ && b.enabledState_)
        DisableBehaviour(b);
}

void World::EnableBehaviour(Behaviour& b) {
    b.enabledState_ = true;
    b.OnEnable();
    if (!b.enabledState_ || b.IsDestroyed()) return;  // OnEnable turned it off again
    AddToList(b);
    if (!b.started_) AddToStart(b);
}

void World::DisableBehaviour(Behaviour& b) {
    b.enabledState_ = false;
    RemoveFromList(b);
    RemoveFromStart(b);
    b.StopAllRoutines();
    b.OnDisable();
}

void World::AddToList(Behaviour& b) {
    if (b.listIndex_ >= 0) return;
    b.listIndex_ = static_cast<int>(behaviours_.size());
    behaviours_.push_back(&b);
    ++enabledCount_;
    for (int k = 0; k < 3; ++k) {
        if (!(b.frameCallbacks_ & (1u << k))) continue;
        b.callbackIndex_[k] = static_cast<int>(callbackLists_[k].size());
        callbackLists_[k].push_back(Listed{&b, b.started_ ? Bound(b, k) : nullptr});
    }
}

void World::RemoveFromList(Behaviour& b) {
    if (b.listIndex_ < 0) return;
    behaviours_[static_cast<size_t>(b.listIndex_)] = nullptr;
    b.listIndex_ = -1;
    for (int k = 0; k < 3; ++k) {
        if (b.callbackIndex_[k] < 0) continue;
        callbackLists_[k][static_cast<size_t>(b.callbackIndex_[k])] = Listed{nullptr, nullptr};
        b.callbackIndex_[k] = -1;
    }
    --enabledCount_;
    holes_ = true;
}

void World::AddToStart(Behaviour& b) {
    if (b.startIndex_ >= 0) return;
    b.startIndex_ = static_cast<int>(starting_.size());
    starting_.push_back(&b);
}

void World::RemoveFromStart(Behaviour& b) {
    if (b.startIndex_ < 0) return;
    starting_[static_cast<size_t>(b.startIndex_)] = nullptr;
    b.startIndex_ = -1;
}

void World::Compact() {
    if (!holes_ || walking_ > 0) return;
    size_t out = 0;
    for (Behaviour* b : behaviours_) {
        if (!b) continue;
        b->listIndex_ = static_cast<int>(out);
        behaviours_[out++] = b;
    }
    behaviours_.resize(out);
    for (int k = 0; k < 3; ++k) {
        std::vector<Listed>& list = callbackLists_[k];
        size_t kept = 0;
        for (const Listed& e : list) {
            if (!e.behaviour) continue;
            e.behaviour->callbackIndex_[k] = static_cast<int>(kept);
            list[kept++] = e;
        }
        list.resize(kept);
    }
    holes_ = false;
}

// --- callback phases -------------------------------------------------------------------------

void World::RunStarts() {
    // Starts may enable more behaviours; they are started in the same pass.
    for (size_t i = 0; i < starting_.size(); ++i) {
        Behaviour* b = starting_[i];
        if (!b) continue;
        starting_[i] = nullptr;
        b->startIndex_ = -1;
        b->started_ = true;
        for (int k = 0; k < 3; ++k)
            if (b->callbackIndex_[k] >= 0) callbackLists_[k][static_cast<size_t>(b->callbackIndex_[k])].call = Bound(*b, k);
        b->Start();
    }
    starting_.clear();
}

template <class Fn>
void World::Walk(Fn&& fn) {
    Compact();
    ++walking_;
    // Behaviours enabled during the walk wait for the next one.
    const size_t n = behaviours_.size();
    for (size_t i = 0; i < n; ++i) {
        Behaviour* b = behaviours_[i];
        if (b && b->started_) fn(*b);
    }
    --walking_;
}

template <int K>
void World::WalkCallback() {
    Compact();
    ++walking_;
    // Behaviours enabled during the walk wait for the next one. Indexed: callbacks may grow the
    // list.
    std::vector<Listed>& list = callbackLists_[K];
    const size_t n = list.size();
    size_t i = 0;
    // Ahead of the calls: where a behaviour's own fields begin, what its callbacks mostly read.
    constexpr size_t kAhead = 48;
    for (; i + kAhead < n; ++i) {
        // By address: a hole's null is asked for harmlessly, without arithmetic on a null pointer.
        __builtin_prefetch(reinterpret_cast<const void*>(reinterpret_cast<uintptr_t>(list[i + kAhead].behaviour) +
                                                         sizeof(Behaviour)));
        const Listed e = list[i];
        if (e.call) e.call(e.behaviour);  // empty: not started yet, or a hole
    }
    for (; i < n; ++i) {
        const Listed e = list[i];
        if (e.call) e.call(e.behaviour);
    }
    --walking_;
}

void World::RunFixedUpdate() { WalkCallback<0>(); }
void World::RunUpdate() { WalkCallback<1>(); }
void World::RunLateUpdate() { WalkCallback<2>(); }
void World::SendFocus(bool hasFocus) { Walk([&](Behaviour& b) { b.OnApplicationFocus(hasFocus); }); }
void World::SendPause(bool paused) { Walk([&](Behaviour& b) { b.OnApplicationPause(paused); }); }
void World::SendQuit() { Walk([](Behaviour& b) { b.OnApplicationQuit(); }); }

// --- destruction -----------------------------------------------------------------------------

void World::MarkTree(GameObject& g) {
    for (auto& c : g.components_) {
        if (c->IsDestroyed()) continue;
        if (auto* b = dynamic_cast<Behaviour*>(c.get())) Unlist(*b);
        c->MarkDestroyed();
    }
    g.MarkDestroyed();
    for (auto& child : g.children_)
        if (!child->IsDestroyed()) MarkTree(*child);
}

void World::QueueDestroy(GameObject& object) {
    if (object.IsDestroyed()) return;
    HierarchyChanged();
    MarkTree(object);
    destroyObjects_.push_back(object.Id());
}

void World::QueueDestroy(Component& c) {
    if (c.IsDestroyed()) return;
    HierarchyChanged();
    if (auto* b = dynamic_cast<Behaviour*>(&c)) Unlist(*b);
    c.MarkDestroyed();
    destroyComponents_.push_back(c.Id());
}

void World::Unlist(Behaviour& b) {
    RemoveFromList(b);
    RemoveFromStart(b);
    b.StopAllRoutines();
}

void World::SendLastCallbacks(Component& c) {
    auto* b = dynamic_cast<Behaviour*>(&c);
    if (!b) return;
    // However it got here, a behaviour being torn down gets no further frame callbacks.
    Unlist(*b);
    if (b->enabledState_) {
        b->enabledState_ = false;
        b->OnDisable();
    }
    // Only a behaviour that woke hears OnDestroy.
    if (b->awoken_) {
        b->awoken_ = false;
        b->OnDestroy();
    }
}

void World::TearDown(GameObject& g) {
    for (size_t i = 0; i < g.components_.size(); ++i) SendLastCallbacks(*g.components_[i]);
    for (size_t i = 0; i < g.children_.size(); ++i) TearDown(*g.children_[i]);
}

void World::FlushDestroyed() {
    // OnDestroy may destroy more: run until nothing is left.
    while (!destroyComponents_.empty() || !destroyObjects_.empty()) {
        auto comps = std::move(destroyComponents_);
        destroyComponents_.clear();
        for (ObjectId id : comps) {
            auto* c = static_cast<Component*>(Object::ResolveUnreleased(id));
            if (!c) continue;  // released with its object in an earlier pass
            SendLastCallbacks(*c);
            GameObject& owner = c->gameObject();
            // The owner, if it is going too, is released below and takes the component with it.
            auto& list = owner.components_;
            for (auto it = list.begin(); it != list.end(); ++it)
                if (it->get() == c) {
                    list.erase(it);
                    break;
                }
        }
        std::vector<ObjectId> objects;
        objects.swap(destroyObjects_);
        // Every last callback of the pass runs before anything leaves the hierarchy or is
        // released; then all leave together, one sweep per list, since taking them out one by
        // one would move the rest of a long list each time.
        Leaving leaving = std::move(spareLeaving_);
        leaving.Clear();
        for (ObjectId id : objects) {
            auto* g = static_cast<GameObject*>(Object::ResolveUnreleased(id));
            if (!g || g->leaving_ != 0) continue;  // released with an ancestor, or queued twice
            TearDown(*g);
            leaving.Add(*g, ListOf(*g));
        }
        std::vector<std::unique_ptr<GameObject>> dead = std::move(spareDead_);
        TakeFromParents(leaving, dead);
        dead.clear();
        // The lists keep their room for the next flush: a large teardown would otherwise
        // allocate, and fault in, all of it again each time.
        spareDead_ = std::move(dead);
        spareLeaving_ = std::move(leaving);
        objects.clear();
        if (destroyObjects_.empty()) destroyObjects_.swap(objects);
    }
    // Scenes being unloaded go once their last object is gone.
    std::erase_if(scenes_, [this](const std::unique_ptr<Scene>& s) {
        return s->unloading_ && s->roots_.empty() && s.get() != active_;
    });
    Compact();
}

void World::AddRoot(std::unique_ptr<GameObject> object, Scene& scene) {
    HierarchyChanged();
    object->scene_ = &scene;
    object->parent_ = nullptr;
    scene.roots_.push_back(std::move(object));
}

World::ObjectList* World::ListOf(GameObject& g) {
    if (g.parent_) return &g.parent_->children_;
    if (g.scene_) return &g.scene_->roots_;
    return nullptr;
}

void World::Leaving::Add(GameObject& g, ObjectList* list) {
    ids.push_back(g.Id());
    g.leaving_ = ids.size();
    // Most objects that go together share a list: the set is asked only when it changes.
    if (list && list != last && seen.insert(list).second) lists.push_back(list);
    last = list;
}

void World::Leaving::Clear() {
    ids.clear();
    lists.clear();
    seen.clear();
    last = nullptr;
}

void World::TakeFromParents(const Leaving& leaving, std::vector<std::unique_ptr<GameObject>>& taken) {
    taken.resize(leaving.ids.size());
    if (taken.empty()) return;
    HierarchyChanged();
    for (ObjectList* list : leaving.lists) {
        size_t kept = 0;  // stable: those that stay keep their sibling order
        for (size_t i = 0; i < list->size(); ++i) {
            std::unique_ptr<GameObject>& entry = (*list)[i];
            if (size_t place = entry->leaving_; place != 0)
                taken[place - 1] = std::move(entry);
            else if (kept++ != i)
                (*list)[kept - 1] = std::move(entry);
        }
        list->resize(kept);
    }
    // One that a later object's last callbacks moved to another list is taken out alone.
    for (size_t i = 0; i < taken.size(); ++i) {
        if (taken[i]) continue;
        if (auto* g = static_cast<GameObject*>(Object::ResolveUnreleased(leaving.ids[i]))) taken[i] = TakeFromParent(*g);
    }
}

std::unique_ptr<GameObject> World::TakeFromParent(GameObject& g) {
    HierarchyChanged();
    auto take = [&](std::vector<std::unique_ptr<GameObject>>& list) -> std::unique_ptr<GameObject> {
        for (auto it = list.begin(); it != list.end(); ++it)
            if (it->get() == &g) {
                auto owned = std::move(*it);
                list.erase(it);
                return owned;
            }
        return nullptr;
    };
    if (g.parent_) return take(g.parent_->children_);
    if (g.scene_) return take(g.scene_->roots_);
    return nullptr;
}

}  // namespace engine
