/*
 * Turns a type name from an object template into a new component by calling the factory filed
 * under that name. The registry itself is found through the services of the current loop, and a
 * name has to be registered before it can be created.
 */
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
    // A class filed under another name reports that name, not its C++ one.
    c->SetTypeName(std::string(typeName));
    return c;
}

std::vector<std::string> ComponentRegistry::Names() const {
    std::vector<std::string> out;
    for (auto& [name, f] : factories_) out.push_back(name);
    return out;
}

}  // namespace engine
