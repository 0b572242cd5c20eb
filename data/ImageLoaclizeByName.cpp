#include "data/ImageLoaclizeByName.h"

#include "data/LocalizationManager.h"
#include "engine/assets/Fields.h"
#include "engine/base/Log.h"
#include "framework/assets/AA.h"

using namespace engine;


void ImageLoaclizeByName::Start() {
    image_ = GetComponent<Image>();
    Apply();
}

void ImageLoaclizeByName::OnEnable() {
    langChanged_ = LocalizationManager::Instance().langChangeEvent.AddListener(*this, [this](LangType) { Apply(); });
}

void ImageLoaclizeByName::OnDisable() { langChanged_.Disconnect(); }

void ImageLoaclizeByName::Apply() {
    // A routine: it stops with the behaviour, so the image is never touched after it is gone.
    if (IsActiveAndEnabled()) StartRoutine([this] { return ApplyTask(); });
}

Task<> ImageLoaclizeByName::ApplyTask() {
    std::shared_ptr<const SpriteAsset> sprite;
    try {
        sprite = co_await LocalizationManager::Instance().GetSpriteByName(spriteName);
    } catch (const AssetLoadError&) {
        co_return;  // the image keeps what it shows
    }
    if (Image* image = image_.Get()) image->SetSprite(sprite ? sprite->name : std::string());
}

void ImageLoaclizeByName::Declare(FieldsOf<ImageLoaclizeByName>& f) {
    f.Field("spriteName", &ImageLoaclizeByName::spriteName);
}
