#pragma once
// A sprite drawn by name. The engine has no textures; what matters to the game is which
// sprite shows, its tint, the fill of bars, and the native size the asset metadata gives.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/assets/WithFields.h"
#include "engine/math/Vector.h"
#include "engine/ui/Graphic.h"

namespace engine {

enum class ImageType { Simple, Sliced, Tiled, Filled };

class Image : public WithFields<Image, Graphic> {
public:
    Image() { SetTypeName("Image"); }

    // Size in pixels of a sprite by name from the asset service's sprite metadata; nullopt when
    // the sprite is unknown or no asset service runs.
    static std::optional<Vector2> SpriteSize(const std::string& sprite);

    // Sprite
    const std::string& SpriteName() const { return sprite_; }
    // An empty name clears the sprite. A name the metadata does not know logs a warning.
    void SetSprite(std::string name);
    // Sizes the rectangle to the sprite's pixels (anchors kept, sizeDelta set); a warning and
    // no change when the sprite's size is not known.
    void SetNativeSize();

    // Fill of Filled images, 0..1
    ImageType Type() const { return type_; }
    void SetType(ImageType type) { type_ = type; }
    float FillAmount() const { return fillAmount_; }
    void SetFillAmount(float amount) { fillAmount_ = Mathf::Clamp01(amount); }
    bool PreserveAspect() const { return preserveAspect_; }
    void SetPreserveAspect(bool on) { preserveAspect_ = on; }

    // Template fields
    static void Declare(FieldsOf<Image>& f);

private:
    std::string sprite_;
    ImageType type_ = ImageType::Simple;
    float fillAmount_ = 1.f;
    bool preserveAspect_ = false;
};

}  // namespace engine
