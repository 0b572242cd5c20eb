#pragma once
// The game's composition: every game folder's registration function, lowest folder first. Called
// once per engine, right after it is made and before the first scene loads: by the executable
// and by the game's test fixture.
namespace engine {
class Engine;
}

void RegisterGame(engine::Engine& engine);
