#pragma once
// The template components of results/.
namespace engine {
class Engine;
}

void RegisterResults(engine::Engine& engine);
