#pragma once
// Maps the type names used in object templates to C++ component classes. One registry per
// engine run, kept in the run's services; a type is known to templates once the registration
// function of its folder has run (the engine's own folders from the composition root, the
// game's folders from the game's one function):
//   registry.Register<Image>("Image");
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/base/Json.h"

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
    bool Has(std::string_view typeName) const;
    // A new component of that type (its TypeName set), or nullptr when the name is unknown.
    std::unique_ptr<Component> Create(std::string_view typeName) const;
    std::vector<std::string> Names() const;

private:
    std::map<std::string, Factory, std::less<>> factories_;
};

// What a component's ApplyFields sees while a template is being instantiated: the tree's root,
// for references by path ("@Pad/button_Left"; "@" alone is the root; "@/Canvas/bar" starts at
// an active object of the loaded scenes named "Canvas"), and small field readers.
class TemplateContext {
public:
    explicit TemplateContext(GameObject& root, std::string templateName)
        : root_(root), templateName_(std::move(templateName)) {}

    GameObject& Root() const { return root_; }
    const std::string& TemplateName() const { return templateName_; }

    // The object a reference names; nullptr (with a warning) when the path is not in the tree.
    GameObject* Object(const Json& reference) const;
    template <class T>
    T* Find(const Json& reference) const;  // a component of the referenced object

    // Field readers with fallbacks: absent or mistyped fields give the fallback.
    static float Float(const Json& fields, const char* key, float fallback = 0.f);
    static int Int(const Json& fields, const char* key, int fallback = 0);
    static bool Bool(const Json& fields, const char* key, bool fallback = false);
    static std::string String(const Json& fields, const char* key, const std::string& fallback = "");

private:
    GameObject& root_;
    std::string templateName_;
};

}  // namespace engine

#include "engine/core/GameObject.h"

namespace engine {
template <class T>
T* TemplateContext::Find(const Json& reference) const {
    GameObject* g = Object(reference);
    return g ? g->GetComponent<T>() : nullptr;
}
}  // namespace engine
