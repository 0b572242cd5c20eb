/*
 * Sets a sprite name on the Image by language: Start and the listener held between OnEnable and
 * OnDisable both lead to Apply, which reads the language from LocalizationManager each time.
 */
#include "data/ImageLocalizeBySo.h"

#include "data/LocalizationManager.h"
#include "engine/assets/Fields.h"
#include "engine/ui/Image.h"

using namespace engine;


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

void ImageLocalizeBySo::OnDisable() { langChanged_.Disconnect(); }

void ImageLocalizeBySo::Apply() {
    // The Image is looked up at each call; without one nothing happens.
    if (Image* image = GetComponent<Image>()) image->SetSprite(spriteSo.GetSprite());
}

void ImageLocalizeBySo::Declare(FieldsOf<ImageLocalizeBySo>& f) {
    f.Custom("spriteSo", [](ImageLocalizeBySo& c, const Json& v, const FieldScope&) {
        if (!v.is_object()) return;
        // Each key falls back to the value already held, so data with only en leaves cn and tw as
        // they were.
        c.spriteSo.cn = v.value("cn", c.spriteSo.cn);
        c.spriteSo.tw = v.value("tw", c.spriteSo.tw);
        c.spriteSo.en = v.value("en", c.spriteSo.en);
    }, [](const ImageLocalizeBySo& from, ImageLocalizeBySo& to) { to.spriteSo = from.spriteSo; });
}
