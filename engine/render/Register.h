#pragma once
// The render stand-in's components (volumes), made known to the run's templates by the
// composition root.
namespace engine {

class ComponentRegistry;

void RegisterRenderComponents(ComponentRegistry& registry);

}  // namespace engine
