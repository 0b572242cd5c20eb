#pragma once
// The game flow's template components: start-up, foreground tracker, global data, the safe-area
// adapter and the start-up test component.
namespace engine {
class Engine;
}

void RegisterFlow(engine::Engine& engine);
