#pragma once
// Maps the type names used in object templates to C++ component classes.
//   ENGINE_REGISTER_COMPONENT(Image)            registers "Image"
//   ENGINE_REGISTER_COMPONENT_AS(View_Login, "View_Login")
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

    static ComponentRegistry& Instance();

    void Register(std::string typeName, Factory factory);
    bool Has(std::string_view typeName) const;
    // A new component of that type (its TypeName set), or nullptr when the name is unknown.
    std::unique_ptr<Component> Create(std::string_view typeName) const;
    std::vector<std::string> Names() const;

private:
    std::map<std::string, Factory, std::less<>> factories_;
};

template <class T>
struct ComponentRegistrar {
    explicit ComponentRegistrar(const char* name) {
        ComponentRegistry::Instance().Register(name, [] { return std::make_unique<T>(); });
    }
};

#define ENGINE_REGISTER_COMPONENT_AS(Type, Name) \
    static const ::engine::ComponentRegistrar<Type> engine_registrar_##Type(Name)
#define ENGINE_REGISTER_COMPONENT(Type) ENGINE_REGISTER_COMPONENT_AS(Type, #Type)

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
