#include "data/LocalizationStr.h"

#include "data/LocalizationManager.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"

using namespace engine;

ENGINE_REGISTER_COMPONENT(LocalizationStr);

void LocalizationStr::Apply() {
    std::string text = LocalizationManager::Instance().GetStrByIdNew(id);
    // Rich and plain text are one component here.
    if (Text* t = GetComponent<Text>()) t->SetText(beforeStr + text + afterStr);
}

void LocalizationStr::OnEnable() {
    LocalizationManager& loc = LocalizationManager::Instance();
    langChanged_ = loc.langChangeEvent.AddListener(*this, [this](LangType) { Apply(); });
    initOver_ = loc.initOverEvent.AddListener(*this, [this](LangType) { Apply(); });
}

void LocalizationStr::OnDisable() {
    LocalizationManager& loc = LocalizationManager::Instance();
    loc.langChangeEvent.RemoveListener(langChanged_);
    loc.initOverEvent.RemoveListener(initOver_);
}

void LocalizationStr::Start() { Apply(); }

void LocalizationStr::ApplyFields(const Json& fields, TemplateContext&) {
    int value = TemplateContext::Int(fields, "id", id);
    if (value >= 0 && value <= 0xFFFF) id = static_cast<uint16_t>(value);
    beforeStr = TemplateContext::String(fields, "beforeStr", beforeStr);
    afterStr = TemplateContext::String(fields, "afterStr", afterStr);
}

std::unique_ptr<Component> LocalizationStr::Clone() const {
    auto c = std::make_unique<LocalizationStr>();
    c->id = id;
    c->beforeStr = beforeStr;
    c->afterStr = afterStr;
    return c;
}
