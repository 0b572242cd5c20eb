/*
 * Copies materials and looks up their properties by name, with a fixed answer for names never set.
 */
#include "engine/scene/Material.h"

namespace engine {

std::shared_ptr<Material> Material::Clone() const {
    // The maps are copied, so later sets on either material stay its own; the textures themselves
    // remain shared.
    auto copy = std::make_shared<Material>(name_, passCount_);
    copy->floats_ = floats_;
    copy->colors_ = colors_;
    copy->textures_ = textures_;
    return copy;
}

std::optional<float> Material::GetFloat(const std::string& property) const {
    auto it = floats_.find(property);
    return it == floats_.end() ? std::nullopt : std::optional<float>(it->second);
}

Color Material::GetColor(const std::string& property) const {
    auto it = colors_.find(property);
    return it == colors_.end() ? Color::white() : it->second;
}

void Material::SetTexture(const std::string& property, std::shared_ptr<const SpriteAsset> texture) {
    // Erasing rather than storing null keeps HasTexture, which only counts keys, in agreement with
    // GetTexture.
    if (texture)
        textures_[property] = std::move(texture);
    else
        textures_.erase(property);
}

std::shared_ptr<const SpriteAsset> Material::GetTexture(const std::string& property) const {
    auto it = textures_.find(property);
    return it == textures_.end() ? nullptr : it->second;
}

}  // namespace engine
