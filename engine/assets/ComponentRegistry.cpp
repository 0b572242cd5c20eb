#include "engine/assets/ComponentRegistry.h"

#include "engine/base/Log.h"
#include "engine/core/Loop.h"

namespace engine {

ComponentRegistry* ComponentRegistry::Current() {
    Loop* loop = Loop::Current();
    return loop ? loop->Services().Find<ComponentRegistry>() : nullptr;
}

void ComponentRegistry::Register(std::string typeName, Factory factory) {
    // Two folders claiming one template name is a mistake that would silently change a screen.
    if (Has(typeName)) Log::Warning(Str("component type '", typeName, "' registered twice; the later one is used"));
    factories_[std::move(typeName)] = std::move(factory);
}

bool ComponentRegistry::Has(std::string_view typeName) const { return factories_.find(typeName) != factories_.end(); }

std::unique_ptr<Component> ComponentRegistry::Create(std::string_view typeName) const {
    auto it = factories_.find(typeName);
    if (it == factories_.end()) return nullptr;
    auto c = it->second();
    c->SetTypeName(std::string(typeName));
    return c;
}

std::vector<std::string> ComponentRegistry::Names() const {
    std::vector<std::string> out;
    for (auto& [name, f] : factories_) out.push_back(name);
    return out;
}

GameObject* TemplateContext::Object(const Json& reference) const {
    if (!reference.is_string()) return nullptr;
    std::string ref = reference.get<std::string>();
    if (ref.empty() || ref[0] != '@') {
        Log::Warning(Str("template '", templateName_, "': reference '", ref, "' does not start with @"));
        return nullptr;
    }
    std::string_view path = std::string_view(ref).substr(1);
    if (path.empty()) return &root_;
    GameObject* found = nullptr;
    if (path[0] == '/') {
        // "@/Canvas/Loading/bar": from a root object of the loaded scenes, by name.
        path.remove_prefix(1);
        size_t slash = path.find('/');
        GameObject* top = GameObject::FindByName(path.substr(0, slash));
        found = !top || slash == std::string_view::npos ? top : top->Find(path.substr(slash + 1));
    } else {
        found = root_.Find(path);
    }
    if (!found) Log::Warning(Str("template '", templateName_, "': no object at '", path, "'"));
    return found;
}

float TemplateContext::Float(const Json& fields, const char* key, float fallback) {
    auto it = fields.find(key);
    return it != fields.end() && it->is_number() ? it->get<float>() : fallback;
}

int TemplateContext::Int(const Json& fields, const char* key, int fallback) {
    auto it = fields.find(key);
    return it != fields.end() && it->is_number() ? it->get<int>() : fallback;
}

bool TemplateContext::Bool(const Json& fields, const char* key, bool fallback) {
    auto it = fields.find(key);
    return it != fields.end() && it->is_boolean() ? it->get<bool>() : fallback;
}

std::string TemplateContext::String(const Json& fields, const char* key, const std::string& fallback) {
    auto it = fields.find(key);
    return it != fields.end() && it->is_string() ? it->get<std::string>() : fallback;
}

}  // namespace engine
