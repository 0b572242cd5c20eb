#pragma once
// The template components of lobby/.
namespace engine {
class Engine;
}

void RegisterLobby(engine::Engine& engine);
