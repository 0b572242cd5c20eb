#pragma once
// The platform bridges' template components (the Android channel bridge).
namespace engine {
class Engine;
}

void RegisterPlatform(engine::Engine& engine);
