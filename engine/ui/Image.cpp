/*
 * Holds a sprite by name and sizes the image's rectangle from the pixel size in the asset
 * metadata. The name is looked up again on each use, so one that is unknown now is still stored.
 * Template values for the sprite and fill pass through the same setters that code calls.
 */
#include "engine/ui/Image.h"

#include "engine/assets/Assets.h"
#include "engine/assets/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/base/Log.h"
#include "engine/ui/RectTransform.h"

namespace engine {

std::optional<Vector2> Image::SpriteSize(const std::string& sprite) {
    Assets* assets = Assets::Current();
    auto s = assets && !sprite.empty() ? assets->GetSprite(sprite) : std::nullopt;
    if (!s) return std::nullopt;
    return Vector2{static_cast<float>(s->width), static_cast<float>(s->height)};
}

void Image::SetSprite(std::string name) {
    if (!name.empty() && Assets::Current() && !SpriteSize(name))
        Log::Warning(Str("Image on '", Name(), "': sprite '", name, "' is not in the sprite metadata"));
    sprite_ = std::move(name);
}

void Image::SetNativeSize() {
    if (sprite_.empty()) return;
    auto size = SpriteSize(sprite_);
    if (!size) {
        Log::Warning(Str("Image on '", Name(), "': no size known for sprite '", sprite_, "'; size kept"));
        return;
    }
    RectTransform& rt = Rect();
    // Each axis is solved against the current anchors: a 64 pixel wide sprite whose anchors span
    // 100 pixels of the parent gets sizeDelta.x = -36.
    rt.SetSizeWithCurrentAnchors(RectAxis::Horizontal, size->x);
    rt.SetSizeWithCurrentAnchors(RectAxis::Vertical, size->y);
}

void Image::Declare(FieldsOf<Image>& f) {
    f.Listed();
    f.Field("sprite", &Image::sprite_, read::Name).Set(&Image::SetSprite).ShowUnless("");
    f.Enum("imageType", &Image::type_, {"Simple", "Sliced", "Tiled", "Filled"});
    f.Field("fillAmount", &Image::fillAmount_)
        .Set(&Image::SetFillAmount)
        .ShowIf([](const Image& i) { return i.type_ == ImageType::Filled; });
    f.Field("preserveAspect", &Image::preserveAspect_);
    // Acts once when the template is applied and stores nothing; false leaves the size alone.
    f.Action("nativeSize", read::Bool, [](Image& i, bool on) {
        if (on) i.SetNativeSize();
    });
}

}  // namespace engine
