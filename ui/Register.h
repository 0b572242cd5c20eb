#pragma once
// The UI folder's template components: the template tween, the screen-fit adapters, the
// second form system.
namespace engine {
class Engine;
}

void RegisterUi(engine::Engine& engine);
