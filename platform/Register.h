#pragma once
// The platform bridges' template components: the Android and iOS bridges, the maker's SDK tools
// and ad aggregator with its test panel, the login relay client, the mini-game bridge.
namespace engine {
class Engine;
}

void RegisterPlatform(engine::Engine& engine);
