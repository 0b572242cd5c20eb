#pragma once
// The fishing trip's objects and displays.
namespace engine {
class Engine;
}

void RegisterTrip(engine::Engine& engine);
