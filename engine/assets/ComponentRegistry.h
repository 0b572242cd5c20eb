#pragma once
// Maps the type names used in object templates to C++ component classes. One registry per
// engine run, kept in the run's services; a type is known to templates once the registration
// function of its folder has run (the engine's own folders from the composition root, the
// game's folders from the game's one function). A class is filed under its own name, without
// its namespaces:
//   registry.Add<Image>();          // "Image"
// and Register files one under another name.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/base/ClassName.h"
#include "engine/base/Json.h"
#include "engine/core/Component.h"

namespace engine {

class GameObject;

class ComponentRegistry {
public:
    using Factory = std::function<std::unique_ptr<Component>()>;

    ComponentRegistry() = default;
    ComponentRegistry(const ComponentRegistry&) = delete;
    ComponentRegistry& operator=(const ComponentRegistry&) = delete;

    // The registry of the running engine; nullptr when no engine runs or it has none.
    static ComponentRegistry* Current();

    // A second registration under the same name replaces the first, with a warning.
    void Register(std::string typeName, Factory factory);
    template <class T>
    void Register(std::string typeName) {
        Register(std::move(typeName), [] { return std::make_unique<T>(); });
    }
    template <class T>
    void Add() {
        Register<T>(ClassName(typeid(T)));
    }
    bool Has(std::string_view typeName) const;
    // A new component of that type (its TypeName set), or nullptr when the name is unknown.
    std::unique_ptr<Component> Create(std::string_view typeName) const;
    std::vector<std::string> Names() const;

private:
    std::map<std::string, Factory, std::less<>> factories_;
};

}  // namespace engine
