/*
 * Asks the current engine for its run number at each call.
 */
#include "framework/singleton/EngineRun.h"


#include "engine/Engine.h"

namespace Common::Singleton {

uint64_t CurrentEngineRun() {
    engine::Engine* current = engine::Engine::Current();
    return current ? current->RunId() : 0;
}

}  // namespace Common::Singleton
