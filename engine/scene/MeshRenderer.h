#pragma once
// Mesh drawer stand-in: the material it draws with. The shared material may be shared with
// other drawers; GetMaterial() gives this drawer a copy of its own on first use, so what is
// changed on it shows on this drawer only.
#include <memory>

#include "engine/assets/WithFields.h"
#include "engine/core/Component.h"
#include "engine/scene/Material.h"

namespace engine {

class MeshRenderer : public WithFields<MeshRenderer, Component> {
public:
    const std::shared_ptr<Material>& SharedMaterial() const { return material_; }
    // The drawer draws with `material` again, and gives up a copy of its own.
    void SetSharedMaterial(std::shared_ptr<Material> material);
    // This drawer's own copy of its shared material (made on first use; from a default
    // material when it has none).
    Material& GetMaterial();
    bool HasOwnMaterial() const { return ownMaterial_; }

    // Template fields (the table in the .cpp lists them)
    static void Declare(FieldsOf<MeshRenderer>& f);

private:
    std::shared_ptr<Material> material_;
    bool ownMaterial_ = false;  // material_ is this drawer's copy
};

}  // namespace engine
