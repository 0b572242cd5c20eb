#pragma once
// Save data, tables and configuration: no template components yet; their singletons are made
// in the run's services on first use.
namespace engine {
class Engine;
}

void RegisterData(engine::Engine& engine);
