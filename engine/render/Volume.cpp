/*
 * Blends the scene's volume profiles into one stack of effect settings. Parameters interpolate,
 * parse and print themselves; a profile owns its components, and the volume's template field
 * builds one from JSON through the factories registered with the manager. Update rebuilds the
 * stack from the same factories and lays the enabled global volumes over it. Component types must
 * be registered before a template naming them is read, since unknown ones are left out.
 */
#include "engine/render/Volume.h"

#include <algorithm>
#include <optional>
#include <type_traits>
#include <typeinfo>

#include "engine/assets/Fields.h"
#include "engine/base/Log.h"
#include "engine/core/Loop.h"
#include "engine/core/World.h"
#include "engine/math/Mathf.h"

namespace engine {

// --- parameters ------------------------------------------------------------------------------

namespace {
// The reader is picked at compile time; a type other than bool or int is read as a float.
template <class T>
std::optional<T> ReadValue(const Json& v) {
    if constexpr (std::is_same_v<T, bool>)
        return read::AsBool(v);
    else if constexpr (std::is_same_v<T, int>)
        return read::AsInt(v);
    else
        return read::AsFloat(v);
}
}  // namespace

// The cast is unchecked, so both parameters must have the same T; Update ensures this by comparing
// component types. A bool switches over at any t above 0, and an int drops its fraction: from 2
// towards 5 at 0.5 gives 3.5, stored as 3. Set clamps to this parameter's own range, and
// overrideState is left alone.
template <class T>
void VolumeParameter<T>::Interp(const VolumeParameterBase& toBase, float t) {
    const T to = static_cast<const VolumeParameter<T>&>(toBase).value;
    if constexpr (std::is_same_v<T, bool>)
        Set(t > 0 ? to : value);
    else if constexpr (std::is_same_v<T, int>)
        Set(static_cast<int>(value + (to - value) * t));
    else
        Set(value + (to - value) * t);
}

// A bare value switches the override on. In an object, a missing "override" counts as true and a
// missing "value" keeps the current one, so {"override": false, "value": 3} stores 3 but does not
// blend. Both parts are checked before either is stored, so a failed read changes nothing.
template <class T>
bool VolumeParameter<T>::Read(const Json& v) {
    if (!v.is_object()) {
        auto value = ReadValue<T>(v);
        if (!value) return false;
        Override(*value);
        return true;
    }
    auto on = Member(v, "override", read::Bool, true);
    const Json* given = FindField(v, "value");
    std::optional<T> value = given ? ReadValue<T>(*given) : std::optional<T>(this->value);
    if (!on || !value) return false;
    overrideState = *on;
    Set(*value);
    return true;
}

template <class T>
std::string VolumeParameter<T>::Show() const {
    std::string text;
    if constexpr (std::is_same_v<T, bool>)
        text = read::ShowBool(value);
    else if constexpr (std::is_same_v<T, int>)
        text = read::ShowInt(value);
    else
        text = read::ShowFloat(value);
    // Parentheses mark a value that is not overridden.
    return overrideState ? text : "(" + text + ")";
}

// The template bodies live in this file, so a parameter of another type needs its own line here to
// link.
template class VolumeParameter<bool>;
template class VolumeParameter<int>;
template class VolumeParameter<float>;

// --- profiles --------------------------------------------------------------------------------

VolumeProfile::VolumeProfile(const VolumeProfile& other) {
    // Cloning each component keeps edits to one profile from reaching its copy.
    for (auto& c : other.components_) components_.push_back(c->Clone());
}

// The returned pointer survives later additions, because the vector moves only the owning
// pointers, not the components.
VolumeComponent* VolumeProfile::Add(std::unique_ptr<VolumeComponent> component) {
    components_.push_back(std::move(component));
    return components_.back().get();
}

namespace {
// [{"type": ..., "active": ..., "<parameter>": ...}, ...]
std::shared_ptr<VolumeProfile> ReadProfile(const Json& v, const FieldScope& s) {
    VolumeManager& volumes = VolumeManager::Ensure();
    auto profile = std::make_shared<VolumeProfile>();
    for (const Json& entry : v) {
        auto type = Member(entry, "type", read::Name, std::string());
        std::unique_ptr<VolumeComponent> component = type ? volumes.Create(*type) : nullptr;
        if (!component) {
            Log::Warning(Str(s.Where(), ": profile entry ", entry.dump(), " is no registered volume component; left out"));
            continue;
        }
        if (auto active = Member(entry, "active", read::Bool, true))
            component->active = *active;
        else
            s.Mistyped("profile.active", "true or false");
        // A parameter missing from the entry keeps its default without a message; one that cannot
        // be read is reported and the rest still apply.
        for (NamedParameter p : component->Parameters())
            if (const Json* value = FindField(entry, p.name); value && !p.parameter->Read(*value))
                s.Mistyped(Str("profile.", *type, ".", p.name), "a value or {override, value}");
        profile->Add(std::move(component));
    }
    return profile;
}
}  // namespace

void Volume::Declare(FieldsOf<Volume>& f) {
    f.Field("isGlobal", &Volume::isGlobal);
    f.Field("weight", &Volume::weight);
    f.Field("priority", &Volume::priority);
    f.Custom(
        "profile",
        [](Volume& vol, const Json& v, const FieldScope& s) {
            // Null or a wrong shape leaves the present profile in place.
            if (v.is_null()) return;
            if (!v.is_array()) {
                s.Mistyped("profile", "a list of volume components");
                return;
            }
            vol.profile_ = ReadProfile(v, s);
        },
        [](const Volume& from, Volume& to) {
            // Copied in depth, so two volumes made from one template do not share settings.
            to.profile_ = from.profile_ ? std::make_shared<VolumeProfile>(*from.profile_) : nullptr;
        },
        [](const Volume& vol) {
            std::string names;
            if (vol.profile_)
                for (auto& c : vol.profile_->Components())
                    names += (names.empty() ? "" : ",") + c->TypeName() + (c->active ? "" : "(off)");
            return names;
        });
}

// --- the manager -----------------------------------------------------------------------------

VolumeManager* VolumeManager::Current() {
    Loop* loop = Loop::Current();
    return loop ? loop->Services().Find<VolumeManager>() : nullptr;
}

VolumeManager& VolumeManager::Ensure() { return Loop::Current()->Services().GetOrCreate<VolumeManager>(); }

void VolumeManager::Register(std::string typeName, Factory factory) {
    // Registering a name again swaps the factory but keeps its place in the order.
    for (auto& [name, f] : types_)
        if (name == typeName) {
            f = std::move(factory);
            return;
        }
    types_.emplace_back(std::move(typeName), std::move(factory));
}

std::unique_ptr<VolumeComponent> VolumeManager::Create(std::string_view typeName) const {
    for (auto& [name, factory] : types_)
        if (name == typeName) {
            std::unique_ptr<VolumeComponent> c = factory();
            c->SetTypeName(name);
            return c;
        }
    return nullptr;
}

void VolumeManager::Update() {
    // Destroys the previous components, so a pointer from the stack's GetComponent must not be
    // kept from one camera to the next.
    stack_.components_.clear();
    for (auto& [name, factory] : types_) {
        stack_.components_.push_back(factory());
        stack_.components_.back()->SetTypeName(name);
    }
    std::vector<Volume*> volumes;
    // Without a world the stack simply holds the defaults.
    if (World* w = World::Current())
        for (Volume* v : w->FindObjectsOfType<Volume>())
            if (v->IsActiveAndEnabled() && v->isGlobal && v->Profile()) volumes.push_back(v);
    // Later volumes blend over earlier ones, and equal priorities keep the order they were found
    // in. With a default of 0, a volume of 10 at weight 1 and then one of 20 at weight 0.5 give
    // 10, then 15.
    std::stable_sort(volumes.begin(), volumes.end(), [](Volume* a, Volume* b) { return a->priority < b->priority; });
    for (Volume* v : volumes) {
        const float t = Mathf::Clamp01(v->weight);
        // Written as a negation so that a weight that is not a number is skipped too.
        if (!(t > 0)) continue;
        for (auto& source : v->Profile()->Components()) {
            if (!source->active) continue;
            for (auto& target : stack_.components_) {
                // Only the exact same class matches, not a derived one. That lets the two
                // parameter lists pair up by index, which needs Parameters to answer in a fixed
                // order.
                if (typeid(*target) != typeid(*source)) continue;
                std::vector<NamedParameter> from = source->Parameters();
                std::vector<NamedParameter> into = target->Parameters();
                for (size_t i = 0; i < from.size() && i < into.size(); ++i)
                    if (from[i].parameter->overrideState) into[i].parameter->Interp(*from[i].parameter, t);
            }
        }
    }
}

}  // namespace engine
