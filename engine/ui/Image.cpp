#include "engine/ui/Image.h"

#include "engine/assets/Assets.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/base/Log.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFields.h"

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
    rt.SetSizeWithCurrentAnchors(RectAxis::Horizontal, size->x);
    rt.SetSizeWithCurrentAnchors(RectAxis::Vertical, size->y);
}

void Image::ApplyFields(const Json& fields, TemplateContext&) {
    ApplyGraphicFields(fields);
    if (fields.contains("sprite")) SetSprite(TemplateContext::String(fields, "sprite", sprite_));
    type_ = static_cast<ImageType>(UiFields::EnumName(fields, "imageType", {"Simple", "Sliced", "Tiled", "Filled"},
                                                      static_cast<int>(type_), *this));
    SetFillAmount(TemplateContext::Float(fields, "fillAmount", fillAmount_));
    preserveAspect_ = TemplateContext::Bool(fields, "preserveAspect", preserveAspect_);
    if (TemplateContext::Bool(fields, "nativeSize", false)) SetNativeSize();
}

std::unique_ptr<Component> Image::Clone() const {
    auto c = std::make_unique<Image>();
    CopyGraphicFields(*c);
    c->sprite_ = sprite_;
    c->type_ = type_;
    c->fillAmount_ = fillAmount_;
    c->preserveAspect_ = preserveAspect_;
    return c;
}

}  // namespace engine
