#pragma once
// The UI folder's template components: the template tween, the widgets and the tween harnesses.
namespace engine {
class Engine;
}

void RegisterUi(engine::Engine& engine);
