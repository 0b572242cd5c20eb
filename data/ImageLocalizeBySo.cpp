#include "data/ImageLocalizeBySo.h"

#include "data/LocalizationManager.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/ui/Image.h"

using namespace engine;

ENGINE_REGISTER_COMPONENT(ImageLocalizeBySo);

const std::string& LocalizationSpriteSo::GetSprite() const {
    switch (LocalizationManager::Instance().Lang()) {
        case LangType::english: return en;
        case LangType::traditional: return tw;
        default: return cn;
    }
}

void ImageLocalizeBySo::Start() { Apply(); }

void ImageLocalizeBySo::OnEnable() {
    langChanged_ = LocalizationManager::Instance().langChangeEvent.AddListener(*this, [this](LangType) { Apply(); });
}

void ImageLocalizeBySo::OnDisable() { LocalizationManager::Instance().langChangeEvent.RemoveListener(langChanged_); }

void ImageLocalizeBySo::Apply() {
    if (Image* image = GetComponent<Image>()) image->SetSprite(spriteSo.GetSprite());
}

void ImageLocalizeBySo::ApplyFields(const Json& fields, TemplateContext&) {
    auto it = fields.find("spriteSo");
    if (it == fields.end() || !it->is_object()) return;
    spriteSo.cn = TemplateContext::String(*it, "cn", spriteSo.cn);
    spriteSo.tw = TemplateContext::String(*it, "tw", spriteSo.tw);
    spriteSo.en = TemplateContext::String(*it, "en", spriteSo.en);
}

std::unique_ptr<Component> ImageLocalizeBySo::Clone() const {
    auto c = std::make_unique<ImageLocalizeBySo>();
    c->spriteSo = spriteSo;
    return c;
}
