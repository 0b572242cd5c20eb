#include "data/SetActiveByLocation.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"

using namespace engine;

ENGINE_REGISTER_COMPONENT(SetActiveByLocation);

void SetActiveByLocation::Start() {
    auto lang = static_cast<int32_t>(LocalizationManager::Instance().Lang());
    gameObject().SetActive((lang & ~langType) == 0);
}

void SetActiveByLocation::ApplyFields(const Json& fields, TemplateContext&) {
    langType = TemplateContext::Int(fields, "langType", langType);
}

std::unique_ptr<Component> SetActiveByLocation::Clone() const {
    auto c = std::make_unique<SetActiveByLocation>();
    c->langType = langType;
    return c;
}
