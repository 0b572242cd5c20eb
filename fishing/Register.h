#pragma once
// The fishing logic: no template components yet.
namespace engine {
class Engine;
}

void RegisterFishing(engine::Engine& engine);
