#pragma once
// The framework's template components (start-up, foreground tracker, global data, pools). Its
// services (the machines, the sound table, the developer actions, the entity registries) are
// made in the run's services on first use.
namespace engine {
class Engine;
}

void RegisterFramework(engine::Engine& engine);
