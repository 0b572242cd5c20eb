#pragma once
// Post-processing volumes of the render-pipeline stand-in. A volume carries a profile: a list
// of volume components whose parameters each have an override switch. Every camera's rendering
// blends the volumes into the run's volume stack, which holds one component of every registered
// type: its defaults, overridden by each enabled global volume in order of priority (lowest
// first), each by its weight. Local volumes need colliders, which the stand-in lacks: only global
// volumes blend.
//
// Volume template fields: "isGlobal" (true), "weight" (1), "priority" (0) and "profile", a list
// of components: {"type": "<registered name>", "active": true, "<parameter>": value} where a
// parameter is a bare value (overridden) or {"override": bool, "value": value}.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/assets/WithFields.h"
#include "engine/base/Json.h"
#include "engine/core/Component.h"

namespace engine {


// --- parameters ------------------------------------------------------------------------------

class VolumeParameterBase {
public:
    virtual ~VolumeParameterBase() = default;
    // This value blended towards `to` by t (0..1).
    virtual void Interp(const VolumeParameterBase& to, float t) = 0;
    // A bare value or {"override", "value"}; false when the shape is wrong.
    virtual bool Read(const Json& v) = 0;
    virtual std::string Show() const = 0;

    bool overrideState = false;
};

// A value with an optional range it is clamped to.
template <class T>
class VolumeParameter : public VolumeParameterBase {
public:
    explicit VolumeParameter(T value, bool overridden = false) : value(value) { overrideState = overridden; }
    VolumeParameter(T value, T min, T max, bool overridden = false)
        : value(value), min(min), max(max), clamped_(true) {
        overrideState = overridden;
    }

    void Override(T v) {
        overrideState = true;
        Set(v);
    }
    void Set(T v) { value = clamped_ ? (v < min ? min : (v > max ? max : v)) : v; }
    void Interp(const VolumeParameterBase& to, float t) override;
    bool Read(const Json& v) override;
    std::string Show() const override;

    T value;
    T min{};
    T max{};

private:
    bool clamped_ = false;
};

using BoolParameter = VolumeParameter<bool>;
using IntParameter = VolumeParameter<int>;
using FloatParameter = VolumeParameter<float>;

// --- components and profiles -----------------------------------------------------------------

struct NamedParameter {
    const char* name;
    VolumeParameterBase* parameter;
};

class VolumeComponent {
public:
    virtual ~VolumeComponent() = default;

    // Whether the effect has anything to do; by default its active switch.
    virtual bool IsActive() const { return active; }
    virtual bool IsTileCompatible() const { return false; }
    // Every parameter with its name, in declaration order.
    virtual std::vector<NamedParameter> Parameters() = 0;
    virtual std::unique_ptr<VolumeComponent> Clone() const = 0;

    const std::string& TypeName() const { return typeName_; }
    void SetTypeName(std::string name) { typeName_ = std::move(name); }

    bool active = true;  // a profile's component that is off does not blend

private:
    std::string typeName_;
};

// The copy of a component, for the component's own class.
template <class T>
class VolumeComponentOf : public VolumeComponent {
public:
    std::unique_ptr<VolumeComponent> Clone() const override {
        return std::make_unique<T>(static_cast<const T&>(*this));
    }
};

class VolumeProfile {
public:
    VolumeProfile() = default;
    VolumeProfile(const VolumeProfile& other);

    template <class T>
    T* Get() const {
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }
    template <class T>
    bool TryGet(T*& out) const {
        out = Get<T>();
        return out != nullptr;
    }
    VolumeComponent* Add(std::unique_ptr<VolumeComponent> component);
    const std::vector<std::unique_ptr<VolumeComponent>>& Components() const { return components_; }

private:
    std::vector<std::unique_ptr<VolumeComponent>> components_;
};

// A volume in a scene. Copies of the object get copies of the profile.
class Volume : public WithFields<Volume, Behaviour> {
public:
    Volume() { SetTypeName("Volume"); }

    const std::shared_ptr<VolumeProfile>& Profile() const { return profile_; }
    void SetProfile(std::shared_ptr<VolumeProfile> profile) { profile_ = std::move(profile); }

    static void Declare(FieldsOf<Volume>& f);

    bool isGlobal = true;
    float weight = 1;
    float priority = 0;

private:
    std::shared_ptr<VolumeProfile> profile_;
};

// The blend of the volumes for the camera being rendered: one component of each registered type.
class VolumeStack {
public:
    template <class T>
    T* GetComponent() const {
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;  // the type is not registered in this run
    }

private:
    friend class VolumeManager;
    std::vector<std::unique_ptr<VolumeComponent>> components_;
};

// The run's volume component types and stack.
class VolumeManager {
public:
    VolumeManager() = default;

    static VolumeManager* Current();
    static VolumeManager& Ensure();  // needs a running engine

    template <class T>
    void RegisterComponent(std::string typeName) {
        Register(std::move(typeName), [] { return std::unique_ptr<VolumeComponent>(std::make_unique<T>()); });
    }
    // A new component of a registered type with its defaults, or nullptr.
    std::unique_ptr<VolumeComponent> Create(std::string_view typeName) const;

    // Blends the scene's volumes into the stack, for the camera about to render (global volumes
    // reach every camera alike).
    void Update();
    const VolumeStack& Stack() const { return stack_; }

private:
    using Factory = std::function<std::unique_ptr<VolumeComponent>()>;
    void Register(std::string typeName, Factory factory);

    std::vector<std::pair<std::string, Factory>> types_;  // in order of registration
    VolumeStack stack_;
};

}  // namespace engine
