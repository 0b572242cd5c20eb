#include "fishing/Game.h"

#include "engine/base/Log.h"
#include "framework/DebugAction.h"

Game::Game() {
    DebugAction::AddAction("根据任务钓鱼", [] { engine::Log::Info("根据任务钓鱼"); });
}
