#pragma once
// A material stand-in: a shader's name, how many passes it has, and the named colour, float and
// texture properties set on it. Nothing is drawn with it: blits record which pass they asked for and
// drawers keep theirs, so tests read back what would have been drawn. Materials are shared
// through std::shared_ptr, and every drawer that shares one shows its changes. A material is an
// engine object, so it can own tweens: they end when the last holder lets it go.
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Object.h"
#include "engine/math/Color.h"

namespace engine {

struct SpriteAsset;

class Material : public Object {
public:
    static constexpr const char* MainColorProperty = "_Color";
    static constexpr const char* MainTextureProperty = "_MainTex";

    explicit Material(std::string name, int passCount = 1) : name_(std::move(name)), passCount_(passCount) {}
    // A new material with this one's shader, passes and properties.
    std::shared_ptr<Material> Clone() const;

    const std::string& Name() const { return name_; }
    int PassCount() const { return passCount_; }

    // Properties
    void SetFloat(const std::string& property, float value) { floats_[property] = value; }
    std::optional<float> GetFloat(const std::string& property) const;
    // A colour never set reads as white.
    void SetColor(const std::string& property, Color c) { colors_[property] = c; }
    Color GetColor(const std::string& property) const;
    bool HasColor(const std::string& property) const { return colors_.count(property) != 0; }
    // The main colour ("_Color").
    Color GetColor() const { return GetColor(MainColorProperty); }
    void SetColor(Color c) { SetColor(MainColorProperty, c); }
    // Named texture slots ("_MainTex"). A texture is shared with whoever loaded it; setting none
    // empties the slot, and an empty slot reads as none.
    void SetTexture(const std::string& property, std::shared_ptr<const SpriteAsset> texture);
    std::shared_ptr<const SpriteAsset> GetTexture(const std::string& property) const;
    bool HasTexture(const std::string& property) const { return textures_.count(property) != 0; }
    // The main texture ("_MainTex").
    std::shared_ptr<const SpriteAsset> MainTexture() const { return GetTexture(MainTextureProperty); }
    void SetMainTexture(std::shared_ptr<const SpriteAsset> texture) { SetTexture(MainTextureProperty, std::move(texture)); }

private:
    std::string name_;
    int passCount_;
    std::map<std::string, float> floats_;
    std::map<std::string, Color> colors_;
    std::map<std::string, std::shared_ptr<const SpriteAsset>> textures_;
};

}  // namespace engine
