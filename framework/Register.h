#pragma once
// The framework's template components (pools, splash, frame-rate displays, small test
// components). Its services (the sound table, the run's flags, the developer actions, the
// entity registries) are made in the run's services on first use.
namespace engine {
class Engine;
}

void RegisterFramework(engine::Engine& engine);
