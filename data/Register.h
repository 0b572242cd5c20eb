#pragma once
// Save data, tables and configuration: their template components, and where the folders below
// keep the player's settings they hand over (the channel's open id, the mute). The singletons
// are made in the run's services on first use.
namespace engine {
class Engine;
}

void RegisterData(engine::Engine& engine);
