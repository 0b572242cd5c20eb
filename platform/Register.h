#pragma once
// The platform bridges' template components (the Android channel bridge, the mini-game bridge).
namespace engine {
class Engine;
}

void RegisterPlatform(engine::Engine& engine);
