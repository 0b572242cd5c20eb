#pragma once
// The UI folder's template components (the template tween).
namespace engine {
class Engine;
}

void RegisterUi(engine::Engine& engine);
