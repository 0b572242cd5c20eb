#pragma once
// The scene stand-ins (cameras, animators, particles, audio, physics bodies), made known to the
// run's templates by the composition root.
namespace engine {

class ComponentRegistry;

void RegisterSceneComponents(ComponentRegistry& registry);

}  // namespace engine
