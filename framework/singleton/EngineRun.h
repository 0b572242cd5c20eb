#pragma once
// A run of the game is the life of one engine. Statics that belong to a run (singleton
// instances, quit flags, registries) compare their stored run with CurrentEngineRun() and start
// over when it changed, so a new engine (a restart, the next test) never sees objects of a
// finished one.
#include <cstdint>

namespace Common::Singleton {

// 0 when no engine is running; otherwise a number unique to the current engine's life.
uint64_t CurrentEngineRun();

}  // namespace Common::Singleton
