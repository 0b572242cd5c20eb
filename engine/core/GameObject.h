#pragma once
// Scene objects: a name, an active flag, a layer, a transform and a list of components.
// The parent owns its children; a scene owns its root objects. Destroy() only marks an object:
// its refs go empty at once, its callbacks stop, and memory is released at the end of the frame.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/TypeCast.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"

namespace engine {

class GameObject;
class Scene;
class Transform;
void DontDestroyOnLoad(GameObject* object);
GameObject* Instantiate(const GameObject& original, Transform* parent);

class Transform {
public:
    explicit Transform(GameObject& owner) : owner_(owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    GameObject& gameObject() const { return owner_; }

    // Local values
    Vector3 LocalPosition() const { return localPosition_; }
    void SetLocalPosition(Vector3 p) { localPosition_ = p; }
    Quaternion LocalRotation() const { return localRotation_; }
    void SetLocalRotation(Quaternion q) { localRotation_ = q; }
    Vector3 LocalEulerAngles() const { return localRotation_.EulerAngles(); }
    void SetLocalEulerAngles(Vector3 e) { localRotation_ = Quaternion::Euler(e); }
    Vector3 LocalScale() const { return localScale_; }
    void SetLocalScale(Vector3 s) { localScale_ = s; }

    // World values, through the parents
    Vector3 Position() const;
    void SetPosition(Vector3 world);
    Quaternion Rotation() const;
    void SetRotation(Quaternion world);
    Vector3 EulerAngles() const { return Rotation().EulerAngles(); }
    void SetEulerAngles(Vector3 e) { SetRotation(Quaternion::Euler(e)); }
    Vector3 LossyScale() const;
    Vector3 TransformPoint(Vector3 local) const;
    Vector3 InverseTransformPoint(Vector3 world) const;
    Vector3 TransformDirection(Vector3 local) const { return Rotation() * local; }
    Vector3 Forward() const { return Rotation() * Vector3::forward(); }
    Vector3 Up() const { return Rotation() * Vector3::up(); }
    Vector3 Right() const { return Rotation() * Vector3::right(); }
    void Translate(Vector3 delta) { SetPosition(Position() + delta); }
    void LookAt(Vector3 worldTarget, Vector3 up = Vector3::up());

    // Hierarchy
    Transform* Parent() const;
    // Keeps the world position, rotation and scale unless worldPositionStays is false. Moved
    // under a parent destroyed in this frame, the object is destroyed with it (as one created
    // there is); a destroyed object does not move.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    int ChildCount() const;
    Transform& GetChild(int index) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    // A descendant by a path of child names such as "Pad/button_Left"; inactive ones included.
    Transform* Find(std::string_view path) const;
    bool IsChildOf(const Transform& ancestor) const;
    Transform& Root();

private:
    GameObject& owner_;
    Vector3 localPosition_ = Vector3::zero();
    Quaternion localRotation_ = Quaternion::identity();
    Vector3 localScale_ = Vector3::one();
};

class GameObject final : public Object {
public:
    // A new active object at the root of the active scene, or under `parent`.
    static GameObject* Create(std::string name = "GameObject", Transform* parent = nullptr);
    ~GameObject() override;

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    int Layer() const { return layer_; }
    void SetLayer(int layer) { layer_ = layer; }
    const std::string& Tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }

    Transform& GetTransform() { return transform_; }
    const Transform& GetTransform() const { return transform_; }
    Scene* GetScene() const { return scene_; }

    // Activation
    bool ActiveSelf() const { return activeSelf_; }
    bool ActiveInHierarchy() const;
    void SetActive(bool active);

    // Components
    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        auto c = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = c.get();
        Attach(std::move(c));
        return raw;
    }
    // Adds a component made elsewhere (the component registry of templates).
    Component* AddComponent(std::unique_ptr<Component> component) {
        Component* raw = component.get();
        Attach(std::move(component));
        return raw;
    }
    template <class T>
    T* GetComponent() const {
        for (auto& c : components_)
            if (!c->IsDestroyed())
                if (auto* t = FastCast<T>(c.get())) return t;
        return nullptr;
    }
    template <class T>
    bool TryGetComponent(T*& out) const {
        out = GetComponent<T>();
        return out != nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (auto& c : components_)
            if (!c->IsDestroyed())
                if (auto* t = FastCast<T>(c.get())) out.push_back(t);
        return out;
    }
    // This object first, then its descendants depth first.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !ActiveInHierarchy()) return nullptr;
        if (auto* t = GetComponent<T>()) return t;
        for (auto& child : children_)
            if (auto* t = child->GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        CollectInChildren(out, includeInactive);
        return out;
    }
    template <class T>
    T* GetComponentInParent() const {
        for (const GameObject* g = this; g; g = g->parent_)
            if (auto* t = g->GetComponent<T>()) return t;
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

    // Hierarchy (the transform's operations read better; these are the storage)
    GameObject* ParentObject() const { return parent_; }
    const std::vector<std::unique_ptr<GameObject>>& Children() const { return children_; }
    // Looks a descendant up by path ("Pad/button_Left").
    GameObject* Find(std::string_view path) const;

    // The first active object with this name in the loaded scenes.
    static GameObject* FindByName(std::string_view name);

private:
    friend class Transform;
    friend class Scene;
    friend class SceneManager;
    friend class World;
    friend void DontDestroyOnLoad(GameObject*);
    friend GameObject* Instantiate(const GameObject&, Transform*);
    explicit GameObject(std::string name);

    void Attach(std::unique_ptr<Component> component);
    template <class T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !ActiveInHierarchy()) return;
        for (auto& c : components_)
            if (!c->IsDestroyed())
                if (auto* t = FastCast<T>(c.get())) out.push_back(t);
        for (auto& child : children_) child->CollectInChildren(out, includeInactive);
    }

    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool inHierarchy_ = false;  // cached activeInHierarchy as last delivered to the components
    Transform transform_{*this};
    Scene* scene_ = nullptr;
    GameObject* parent_ = nullptr;
    size_t leaving_ = 0;  // 1 + its place in the release order of the flush under way; 0: staying
    std::vector<std::unique_ptr<GameObject>> children_;
    std::vector<std::unique_ptr<Component>> components_;
};

template <class T>
T* Component::GetComponent() const {
    return owner_->GetComponent<T>();
}

// Destruction is deferred to the end of the frame; refs go empty at once.
void Destroy(GameObject* object);
void Destroy(Component* component);
// Destroys after `seconds` of game time.
void Destroy(GameObject* object, float seconds);
// Keeps a root object (and its children) alive across single-mode scene loads.
void DontDestroyOnLoad(GameObject* object);

// A copy of the object and its components (components must support Clone()).
inline GameObject* Instantiate(const GameObject& original) { return Instantiate(original, nullptr); }

}  // namespace engine
