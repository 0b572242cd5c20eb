#pragma once
// The framework's template components (start-up, foreground tracker, global data, pools).
namespace engine {
class Engine;
}

void RegisterFramework(engine::Engine& engine);
