#pragma once
// Shows one of three sprites by the current language on its object's Image, again after every
// language change while it is enabled.
#include <memory>
#include <string>

#include "engine/assets/WithFields.h"
#include "engine/core/Connection.h"
#include "engine/core/Component.h"

// The three sprites of a localized picture, by name.
struct LocalizationSpriteSo {
    std::string cn;
    std::string tw;
    std::string en;

    const std::string& GetSprite() const;  // en for english, tw for traditional, else cn
};

class ImageLocalizeBySo : public engine::WithFields<ImageLocalizeBySo, engine::Behaviour> {
public:
    LocalizationSpriteSo spriteSo;

    void Apply();

    static void Declare(engine::FieldsOf<ImageLocalizeBySo>& f);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

private:
    engine::Connection langChanged_;  // while enabled
};
