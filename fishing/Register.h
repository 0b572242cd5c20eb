#pragma once
// The template components of the fishing logic.
namespace engine {
class Engine;
}

void RegisterFishing(engine::Engine& engine);
