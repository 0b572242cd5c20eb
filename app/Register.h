#pragma once
// The executable's own template components (the driver's sample screen).
namespace engine {
class Engine;
}

void RegisterApp(engine::Engine& engine);
