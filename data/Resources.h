#pragma once
// The game-data holder. For now the start-up's loading steps only; the tables come with the
// game-data work.
#include <functional>

#include "engine/tasks/Task.h"
#include "framework/singleton/Singleton.h"

class Resources : public Common::Singleton::Singleton<Resources> {
public:
    // Seven steps of 0.03 each, reported to the callback (which may be empty).
    engine::Task<> RunLoadConfig(std::function<void(float)> 进度callback);

private:
    friend class Common::Singleton::Singleton<Resources>;
    Resources() = default;
};
