#pragma once
// The UI folder's template components: the template tween, the screen-fit adapters.
namespace engine {
class Engine;
}

void RegisterUi(engine::Engine& engine);
