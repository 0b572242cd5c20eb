#include "engine/scene/MeshRenderer.h"

#include "engine/assets/Fields.h"

namespace engine {

void MeshRenderer::SetSharedMaterial(std::shared_ptr<Material> material) {
    material_ = std::move(material);
    ownMaterial_ = false;
}

Material& MeshRenderer::GetMaterial() {
    if (!ownMaterial_) {
        material_ = material_ ? material_->Clone() : std::make_shared<Material>("Default-Material");
        ownMaterial_ = true;
    }
    return *material_;
}

void MeshRenderer::Declare(FieldsOf<MeshRenderer>& f) {
    // A copy draws with what the original draws with, shared; it makes its own when asked.
    f.BeforeCopy([](const MeshRenderer& from, MeshRenderer& to) { to.material_ = from.material_; });
}

}  // namespace engine
