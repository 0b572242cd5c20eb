#pragma once
// Components live on a GameObject. Behaviours get the engine's callbacks in this order:
// Awake (inside AddComponent / instantiate when the object is active, else on first activation),
// OnEnable, Start (before the first FixedUpdate/Update), FixedUpdate, Update, LateUpdate,
// OnDisable, OnDestroy (at the end of the frame of Destroy), plus the application's focus,
// pause and quit.
#include <cstddef>
#include <functional>
#include <memory>
#include <new>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Json.h"
#include "engine/core/Object.h"
#include "engine/tasks/Task.h"

namespace engine {

class Component;
class GameObject;
class Transform;
class TemplateContext;
class FieldList;

// One part of a component's line in a UI dump: "sprite" and "btn_ok". An empty name is the
// component's headline value, written right after its type (Text="Hello").
struct ShownField {
    std::string name;
    std::string value;
};

// The template fields a component declares, once, in one table (built with FieldsOf, see
// engine/assets/Fields.h). Applying a template's fields, copying for Instantiate and the
// component's description in a dump all walk it.
class FieldTable {
public:
    virtual ~FieldTable() = default;
    // Reads every declared field present in `fields`; a mistyped one keeps its value and warns.
    virtual void Apply(Component& target, const Json& fields, TemplateContext& ctx) const = 0;
    // A new component of the table's own class with every declared field copied; nullptr when
    // `original` is of another class (a subclass without a table of its own) or the class
    // cannot be made.
    virtual std::unique_ptr<Component> Clone(const Component& original) const = 0;
    // The parts a dump shows of `c`, its class's own fields before its bases'; false when the
    // dump leaves the component out.
    virtual bool Describe(const Component& c, std::vector<ShownField>& out) const = 0;
};

class Component : public Object {
public:
    ~Component() override = default;

    // Components come from pools by size: those of one type lie close together, so a frame
    // walking many of them reads packed memory.
    static void* operator new(std::size_t size);
    static void operator delete(void* p, std::size_t size) noexcept;
    static void* operator new(std::size_t size, std::align_val_t align);
    static void operator delete(void* p, std::size_t size, std::align_val_t align) noexcept;

    GameObject& gameObject() const { return *owner_; }
    Transform& transform() const;
    const std::string& Name() const;

    template <class T>
    T* GetComponent() const;

    // The type name templates use for this component (set by the registry).
    const std::string& TypeName() const;
    void SetTypeName(std::string_view name);

    // Template fields: the table this component's class declares, or nullptr.
    virtual const FieldTable* Fields() const { return nullptr; }
    // Fields are applied after the whole tree exists, so references by path (resolved through
    // ctx) find their objects. Unknown fields are ignored. An override calls this first and
    // adds what must follow the fields.
    virtual void ApplyFields(const Json& fields, TemplateContext& ctx) {
        if (const FieldTable* table = Fields()) table->Apply(*this, fields, ctx);
    }
    // A fresh copy for Instantiate, from the field table; nullptr when the component cannot be
    // copied.
    virtual std::unique_ptr<Component> Clone() const {
        const FieldTable* table = Fields();
        return table ? table->Clone(*this) : nullptr;
    }

    // Named messages from native bridges ("LoginCallBack" with its text); true when handled.
    virtual bool ReceiveMessage(std::string_view method, const std::string& argument) {
        (void)method;
        (void)argument;
        return false;
    }

protected:
    Component() = default;

private:
    friend class GameObject;
    friend class World;
    friend class Behaviour;
    GameObject* owner_ = nullptr;
    const std::string* typeName_ = nullptr;  // kept once per name for the process (few, and small)
};

class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<detail::ScopeState> scope) : scope_(std::move(scope)) {}
    bool IsRunning() const {
        auto s = scope_.lock();
        return s && !s->canceled && s->HasLiveFrames();
    }
    std::weak_ptr<detail::ScopeState> Scope() const { return scope_; }

private:
    std::weak_ptr<detail::ScopeState> scope_;
};

class Behaviour : public Component {
public:
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const { return enabledState_; }

    // Routines: tasks that stop when this behaviour is disabled, deactivated or destroyed.
    RoutineHandle StartRoutine(std::function<Task<>()> routine);
    void StopRoutine(const RoutineHandle& handle);
    void StopAllRoutines();

    // Callbacks
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationFocus(bool hasFocus) { (void)hasFocus; }
    virtual void OnApplicationPause(bool paused) { (void)paused; }
    virtual void OnApplicationQuit() {}

protected:
    Behaviour() = default;

private:
    friend class World;
    friend class GameObject;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enabledState_ = false;  // OnEnable delivered and not yet undone by OnDisable
    uint8_t frameCallbacks_ = 7; // bit k: overrides frame callback k (fixed, update, late)
    int listIndex_ = -1;         // slot in the world's list of enabled behaviours
    int startIndex_ = -1;        // slot in the world's list of behaviours awaiting Start
    int callbackIndex_[3] = {-1, -1, -1};  // slots in the world's per-callback lists
    // Made by the first routine: most behaviours never start one, and every frame walks them.
    std::unique_ptr<std::vector<std::shared_ptr<detail::ScopeState>>> routines_;
};

}  // namespace engine
