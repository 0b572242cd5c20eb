#pragma once
// A texture drawn as it is: a camera's render target shown on screen (a photo, a preview).
#include <memory>

#include "engine/assets/WithFields.h"
#include "engine/ui/Graphic.h"

namespace engine {

class RenderTexture;

class RawImage : public WithFields<RawImage, Graphic> {
public:
    RawImage() { SetTypeName("RawImage"); }

    const std::shared_ptr<RenderTexture>& Texture() const { return texture_; }
    void SetTexture(std::shared_ptr<RenderTexture> texture) { texture_ = std::move(texture); }

    static void Declare(FieldsOf<RawImage>&) {}

private:
    std::shared_ptr<RenderTexture> texture_;
};

}  // namespace engine
