#pragma once
// The UI folder's template components (the template tween, the view manager and the screens,
// the widgets, the tween harnesses, the screen-fit adapters, the second form system, the volume
// controller) and its render features and volume component.
namespace engine {
class Engine;
}

void RegisterUi(engine::Engine& engine);
