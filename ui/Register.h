#pragma once
// The UI folder's template components (the template tween, the widgets, the tween harnesses,
// the screen-fit adapters, the second form system, the volume controller) and its render
// features and volume component.
namespace engine {
class Engine;
}

void RegisterUi(engine::Engine& engine);
