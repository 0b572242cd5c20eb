#include "data/Resources.h"

#include "engine/base/Log.h"

engine::Task<> Resources::RunLoadConfig(std::function<void(float)> 进度callback) {
    for (int step = 0; step < 7; ++step) {
        if (进度callback) 进度callback(0.03f);
        co_await engine::NextFrame();
    }
    engine::Log::Info("RunLoadConfig done");
}
