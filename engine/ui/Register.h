#pragma once
// The UI folder's components, made known to the run's templates by the composition root.
namespace engine {

class ComponentRegistry;

void RegisterUiComponents(ComponentRegistry& registry);

}  // namespace engine
