/*
 * Makes Volume known to the component registry that the caller passes in.
 */
#include "engine/render/Register.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/render/Volume.h"

namespace engine {

void RegisterRenderComponents(ComponentRegistry& r) { r.Add<Volume>(); }

}  // namespace engine
