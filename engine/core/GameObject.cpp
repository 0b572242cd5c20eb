/*
 * Implements the tree of scene objects, their components and their transforms. Each object is
 * owned by its parent's child list or by a scene's root list, so changing parents means moving a
 * unique_ptr between lists and updating the plain parent pointer. Destruction is queued with the
 * world, and a destroyed object can stay in the tree for a while, which is why so many functions
 * test IsDestroyed first. Changes of activity, components and parents are reported to the world.
 * Transforms store local values and work out world values by walking up the parents.
 */
#include "engine/core/GameObject.h"

#include <functional>
#include <string_view>
#include <unordered_set>

#include "engine/base/Log.h"
#include "engine/core/World.h"
#include "engine/tasks/SizePool.h"

namespace engine {
namespace {
// Callers use the result unchecked, so a missing world ends the process here, with a log entry.
World& W() {
    World* w = World::Current();
    if (!w) {
        Log::Error("scene object used with no engine running");
        std::abort();
    }
    return *w;
}
}  // namespace

// --- Component -----------------------------------------------------------------------------

Transform& Component::transform() const { return owner_->GetTransform(); }
const std::string& Component::Name() const { return owner_->Name(); }

// The flag is stored even without an owner, so a behaviour can be switched off before it is
// attached; the world is told only about live, attached ones.
void Behaviour::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    if (IsDestroyed() || !owner_) return;
    W().OnBehaviourEnabledChanged(*this);
}

RoutineHandle Behaviour::StartRoutine(std::function<Task<>()> routine) {
    // Awake may start routines too: the object is active and the behaviour about to be enabled.
    bool canRun = enabledState_ || (awoken_ && enabled_ && owner_ && owner_->ActiveInHierarchy());
    if (IsDestroyed() || !canRun) {
        // A routine on an inactive behaviour would never be stopped by its owner.
        Log::Warning(Str("routine not started: behaviour on '", owner_ ? owner_->Name() : "?", "' is inactive"));
        return {};
    }
    // A scope per routine lets StopRoutine cancel one and leave the others running.
    auto scope = Tasks().NewChild();
    if (!routines_) routines_ = std::make_unique<std::vector<std::shared_ptr<detail::ScopeState>>>();
    // Listed before the routine is called, so that a StopAllRoutines made inside it reaches this
    // scope too.
    routines_->push_back(scope);
    {
        TaskScope::Enter enter(scope);
        CallKeepingAlive(std::move(routine)).Forget();
    }
    // Forget the scopes of routines that already ended.
    std::erase_if(*routines_, [](const std::shared_ptr<detail::ScopeState>& s) {
        return s->canceled || !s->HasLiveFrames();
    });
    return RoutineHandle(scope);
}

// The handle refers to the scope weakly, so stopping a routine whose scope is already gone does
// nothing.
void Behaviour::StopRoutine(const RoutineHandle& handle) {
    if (auto s = handle.Scope().lock()) s->Cancel();
}

void Behaviour::StopAllRoutines() {
    if (!routines_) return;
    // Moved out first, because cancelling may run code that starts or stops routines and so
    // changes the vector. The vector itself is emptied but kept: StartRoutine goes on using it
    // after a routine that called this function.
    auto list = std::move(*routines_);
    routines_->clear();
    for (auto& s : list) s->Cancel();
}

// --- Component -------------------------------------------------------------------------------

namespace {
// Together with equal_to<> this lets find take a string_view without building a std::string.
struct NameHash {
    using is_transparent = void;
    size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};
using NameSet = std::unordered_set<std::string, NameHash, std::equal_to<>>;
// Names live as long as the process: a component may be released after static destructors.
NameSet& TypeNames() {
    static auto* names = new NameSet;
    return *names;
}
}  // namespace

const std::string& Component::TypeName() const {
    static const std::string* empty = new std::string;
    return typeName_ ? *typeName_ : *empty;
}

// Each distinct name is stored once and shared by the components that use it. The pointer stays
// valid when names are added later, since unordered_set does not move its elements on a rehash.
void Component::SetTypeName(std::string_view name) {
    auto& names = TypeNames();
    auto it = names.find(name);
    if (it == names.end()) it = names.emplace(name).first;
    typeName_ = &*it;
}

// Ordinary components come from the size pool and over-aligned ones from the global allocator. The
// operators must stay in matching pairs, so that memory goes back to where it came from.
void* Component::operator new(std::size_t size) { return detail::PoolAllocate(size); }
void Component::operator delete(void* p, std::size_t size) noexcept { detail::PoolFree(p, size); }
void* Component::operator new(std::size_t size, std::align_val_t align) { return ::operator new(size, align); }
void Component::operator delete(void* p, std::size_t size, std::align_val_t align) noexcept {
    (void)size;
    ::operator delete(p, align);  // sized delete is not on by default everywhere
}

// --- GameObject ------------------------------------------------------------------------------

GameObject::GameObject(std::string name) : name_(std::move(name)) {}

GameObject::~GameObject() {
    // Components first: they may look at their children while going away.
    components_.clear();
    children_.clear();
}

// The object is linked into the tree before the world is told, so callbacks already see its
// parent. The tree owns it; the returned pointer is only borrowed.
GameObject* GameObject::Create(std::string name, Transform* parent) {
    World& w = W();
    std::unique_ptr<GameObject> obj(new GameObject(std::move(name)));
    GameObject* raw = obj.get();
    if (parent) {
        GameObject& p = parent->gameObject();
        raw->scene_ = p.scene_;
        raw->parent_ = &p;
        p.children_.push_back(std::move(obj));
        w.HierarchyChanged();
        if (p.IsDestroyed()) {
            // Born under a dying parent: it dies with it, never awake.
            w.QueueDestroy(*raw);
            return raw;
        }
    } else {
        w.AddRoot(std::move(obj), w.ActiveScene());
    }
    w.OnActiveChanged(*raw);
    return raw;
}

// One inactive ancestor is enough to make the object inactive, whatever its own flag says.
bool GameObject::ActiveInHierarchy() const {
    for (const GameObject* g = this; g; g = g->parent_)
        if (!g->activeSelf_) return false;
    return !IsDestroyed();
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    // Changes even under an inactive ancestor, so that the choice counts once that ancestor is
    // switched on.
    activeSelf_ = active;
    if (IsDestroyed()) return;
    W().OnActiveChanged(*this);
}

// The owner is set before the world hears of the component. One added to a dying object is queued
// to die as well and is never reported as attached.
void GameObject::Attach(std::unique_ptr<Component> component) {
    component->owner_ = this;
    Component& c = *component;
    components_.push_back(std::move(component));
    if (IsDestroyed()) {
        W().QueueDestroy(c);
        return;
    }
    W().OnComponentAttached(c);
}

GameObject* GameObject::Find(std::string_view path) const {
    Transform* t = transform_.Find(path);
    return t ? &t->gameObject() : nullptr;
}

GameObject* GameObject::FindByName(std::string_view name) {
    GameObject* found = nullptr;
    W().ForEachObject([&](GameObject& g) {
        // The walk goes on after a match; testing found keeps the first of several objects with
        // the same name.
        if (!found && g.Name() == name) found = &g;
    });
    return found;
}

// --- Transform -------------------------------------------------------------------------------

Transform* Transform::Parent() const { return owner_.parent_ ? &owner_.parent_->transform_ : nullptr; }

// Scales, rotates, then moves, and repeats this up the chain. With scale 2, no rotation and
// position (5, 0, 0), the local point (1, 0, 0) becomes (7, 0, 0) in the parent's space.
Vector3 Transform::TransformPoint(Vector3 local) const {
    Vector3 p = localPosition_ + localRotation_ * Vector3::Scale(localScale_, local);
    Transform* parent = Parent();
    return parent ? parent->TransformPoint(p) : p;
}

// Undoes TransformPoint from the root downwards, each level in reverse order: 7 minus 5 is 2,
// divided by scale 2 gives 1 again. An axis with scale 0 has lost its value and yields 0 instead
// of a division by zero.
Vector3 Transform::InverseTransformPoint(Vector3 world) const {
    Transform* parent = Parent();
    Vector3 p = parent ? parent->InverseTransformPoint(world) : world;
    Vector3 q = Quaternion::Inverse(localRotation_) * (p - localPosition_);
    auto safeDiv = [](float a, float b) { return b == 0.f ? 0.f : a / b; };
    return {safeDiv(q.x, localScale_.x), safeDiv(q.y, localScale_.y), safeDiv(q.z, localScale_.z)};
}

Vector3 Transform::Position() const {
    Transform* parent = Parent();
    return parent ? parent->TransformPoint(localPosition_) : localPosition_;
}

void Transform::SetPosition(Vector3 world) {
    Transform* parent = Parent();
    localPosition_ = parent ? parent->InverseTransformPoint(world) : world;
}

// The parent's rotation stands on the left because it applies after the local one, and quaternion
// products do not commute. SetRotation cancels it from the same side.
Quaternion Transform::Rotation() const {
    Transform* parent = Parent();
    return parent ? parent->Rotation() * localRotation_ : localRotation_;
}

void Transform::SetRotation(Quaternion world) {
    Transform* parent = Parent();
    localRotation_ = parent ? Quaternion::Inverse(parent->Rotation()) * world : world;
}

// Multiplies axis by axis and leaves rotations out, so it is exact only where no rotated object
// sits under an unevenly scaled one.
Vector3 Transform::LossyScale() const {
    Transform* parent = Parent();
    return parent ? Vector3::Scale(parent->LossyScale(), localScale_) : localScale_;
}

void Transform::LookAt(Vector3 worldTarget, Vector3 up) {
    Vector3 dir = worldTarget - Position();
    // Closer than about a millionth of a unit there is no usable direction, so the rotation stays
    // as it is.
    if (dir.SqrMagnitude() < 1e-12f) return;
    SetRotation(Quaternion::LookRotation(dir, up));
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    GameObject& g = owner_;
    if (g.IsDestroyed()) return;
    if (parent == Parent()) return;
    // Under its own descendant the subtree would own itself and be cut off from every root list.
    if (parent && (parent == this || parent->IsChildOf(*this))) {
        Log::Error(Str("cannot put '", g.Name(), "' under its own descendant '", parent->gameObject().Name(), "'"));
        return;
    }
    World& w = W();
    // Read before the move, because these functions walk the parent chain that is about to change.
    Vector3 worldPos = Position();
    Quaternion worldRot = Rotation();
    Vector3 worldScale = LossyScale();

    std::unique_ptr<GameObject> self = w.TakeFromParent(g);
    if (parent) {
        GameObject& p = parent->gameObject();
        g.parent_ = &p;
        p.children_.push_back(std::move(self));
        // The whole subtree now belongs to the parent's scene.
        std::function<void(GameObject&)> setScene = [&](GameObject& o) {
            o.scene_ = p.scene_;
            for (auto& c : o.children_) setScene(*c);
        };
        setScene(g);
    } else {
        g.parent_ = nullptr;
        Scene* scene = g.scene_;
        // A detached object stays in its scene unless that scene is unloading, which would take
        // the object with it.
        if (!scene || scene->unloading_) scene = &w.ActiveScene();
        w.AddRoot(std::move(self), *scene);
    }
    // Otherwise the local values are kept and the object shifts with its new parent's space.
    if (worldPositionStays) {
        SetPosition(worldPos);
        SetRotation(worldRot);
        Transform* np = Parent();
        Vector3 ps = np ? np->LossyScale() : Vector3::one();
        auto safeDiv = [](float a, float b) { return b == 0.f ? 0.f : a / b; };
        // World scale 6 under a parent of scale 2 becomes local scale 3.
        localScale_ = {safeDiv(worldScale.x, ps.x), safeDiv(worldScale.y, ps.y), safeDiv(worldScale.z, ps.z)};
    }
    if (g.parent_ && g.parent_->IsDestroyed()) {
        // Moved under a parent destroyed this frame: the subtree dies with it, as one created
        // there does; it would otherwise be released with the parent while still updating.
        w.QueueDestroy(g);
        return;
    }
    // The new ancestors can change whether the object is active although its own flag did not
    // change.
    w.OnActiveChanged(g);
}

// Children that are destroyed but not yet released still count, and GetChild can return them.
// GetChild throws std::out_of_range for a bad index; a negative one turns into a huge size_t and
// fails the same way.
int Transform::ChildCount() const { return static_cast<int>(owner_.children_.size()); }

Transform& Transform::GetChild(int index) const { return owner_.children_.at(static_cast<size_t>(index))->transform_; }

namespace {
template <class Vec>
int IndexIn(const Vec& list, const GameObject* g) {
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i].get() == g) return static_cast<int>(i);
    return -1;
}
// The target is a position in the list after the item is taken out: moving a in [a, b, c] to 1
// gives [b, a, c], and moving it to 9 is clamped to 2 and gives [b, c, a]. A from of -1, an object
// not in the list, changes nothing.
template <class Vec>
void MoveTo(Vec& list, int from, int to) {
    if (from < 0) return;
    to = std::clamp(to, 0, static_cast<int>(list.size()) - 1);
    auto item = std::move(list[from]);
    list.erase(list.begin() + from);
    list.insert(list.begin() + to, std::move(item));
}
}  // namespace

int Transform::GetSiblingIndex() const {
    if (owner_.parent_) return IndexIn(owner_.parent_->children_, &owner_);
    return owner_.scene_ ? IndexIn(owner_.scene_->roots_, &owner_) : 0;
}

void Transform::SetSiblingIndex(int index) {
    if (owner_.parent_)
        MoveTo(owner_.parent_->children_, GetSiblingIndex(), index);
    else if (owner_.scene_)
        MoveTo(owner_.scene_->roots_, GetSiblingIndex(), index);
}

// Far beyond any real list, so MoveTo clamps it to the last place.
void Transform::SetAsLastSibling() { SetSiblingIndex(1 << 30); }

// Goes down one level per name. Empty parts are skipped, so "a//b" means "a/b" and an empty path
// returns this transform. Among siblings of the same name the first live one is taken, with no
// return to the others if the rest of the path is missing below it.
Transform* Transform::Find(std::string_view path) const {
    const GameObject* node = &owner_;
    while (!path.empty()) {
        size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
        if (part.empty()) continue;
        const GameObject* next = nullptr;
        for (auto& child : node->children_)
            if (!child->IsDestroyed() && child->name_ == part) {
                next = child.get();
                break;
            }
        if (!next) return nullptr;
        node = next;
    }
    return const_cast<Transform*>(&node->transform_);
}

// An object counts as a child of itself here.
bool Transform::IsChildOf(const Transform& ancestor) const {
    for (const GameObject* g = &owner_; g; g = g->parent_)
        if (&g->transform_ == &ancestor) return true;
    return false;
}

Transform& Transform::Root() {
    GameObject* g = &owner_;
    while (g->parent_) g = g->parent_;
    return g->transform_;
}

// --- free functions --------------------------------------------------------------------------

void Destroy(GameObject* object) {
    if (object && !object->IsDestroyed()) W().QueueDestroy(*object);
}

void Destroy(Component* component) {
    if (component && !component->IsDestroyed()) W().QueueDestroy(*component);
}

void Destroy(GameObject* object, float seconds) {
    if (!object || object->IsDestroyed()) return;
    if (seconds <= 0) {
        Destroy(object);
        return;
    }
    // The target is held by Ref because something else may destroy it during the delay. Both
    // values are parameters, not captures: parameters are copied into the coroutine frame, while
    // captures would vanish with the temporary lambda at the end of this statement.
    [](Ref<GameObject> target, float delay) -> Task<> {
        co_await DelaySeconds(delay);
        if (GameObject* g = target.Get()) Destroy(g);
    }(Ref<GameObject>(object), seconds)
                                                    .Forget();
}

void DontDestroyOnLoad(GameObject* object) {
    if (!object || object->IsDestroyed()) return;
    World& w = W();
    // Scenes hold whole trees by their roots, so everything under the root is kept, not just the
    // object passed in.
    Transform& root = object->GetTransform().Root();
    if (&root != &object->GetTransform())
        Log::Warning(Str("DontDestroyOnLoad on child '", object->Name(), "': keeping its root '",
                         root.gameObject().Name(), "' alive"));
    GameObject& g = root.gameObject();
    if (g.GetScene() == &w.KeepAliveScene()) return;
    std::unique_ptr<GameObject> self = w.TakeFromParent(g);
    std::function<void(GameObject&)> setScene = [&](GameObject& o) {
        o.scene_ = &w.KeepAliveScene();
        for (auto& c : o.children_) setScene(*c);
    };
    w.AddRoot(std::move(self), w.KeepAliveScene());
    setScene(g);
}

GameObject* Instantiate(const GameObject& original, Transform* parent) {
    World& w = W();
    // The batch spans the whole copy, because Create reports each object to the world before its
    // active flag, transform and components are filled in.
    w.BeginBatch();
    std::function<GameObject*(const GameObject&, Transform*)> copy = [&](const GameObject& src,
                                                                          Transform* under) -> GameObject* {
        GameObject* dst = GameObject::Create(src.Name(), under);
        // Set directly, since SetActive would notify the world about a half-built object.
        dst->activeSelf_ = src.activeSelf_;
        dst->layer_ = src.layer_;
        dst->tag_ = src.tag_;
        Transform& t = dst->GetTransform();
        // Local values are copied, so under another parent the copy takes the same relative place,
        // not the same world position.
        t.SetLocalPosition(src.GetTransform().LocalPosition());
        t.SetLocalRotation(src.GetTransform().LocalRotation());
        t.SetLocalScale(src.GetTransform().LocalScale());
        for (auto& c : src.Components()) {
            if (c->IsDestroyed()) continue;
            auto clone = c->Clone();
            if (!clone) {
                Log::Warning(Str("Instantiate: component '", c->TypeName(), "' of '", src.Name(),
                                 "' cannot be copied; left out"));
                continue;
            }
            // Named before it is attached, so that code run by attaching already sees the type
            // name.
            clone->SetTypeName(c->TypeName());
            dst->AddComponent(std::move(clone));
        }
        for (auto& child : src.Children())
            if (!child->IsDestroyed()) copy(*child, &t);
        return dst;
    };
    GameObject* root = copy(original, parent);
    w.EndBatch();
    return root;
}

}  // namespace engine
