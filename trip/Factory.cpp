#include "trip/Factory.h"

#include <chrono>

#include "engine/base/Log.h"
#include "engine/core/Time.h"
#include "framework/assets/AA.h"

using namespace engine;

void Factory::加载特效() {
    double started = Time::RealtimeSinceStartup();
    // Loaded once: a second login entry finds them loading or kept.
    if (!loading_) {
        loading_ = true;
        static const char* const names[] = {"Water_Move",    "Water_Jumping", "Water_LurePlop",    "WaterFishPlop",
                                            "Water_Foam",    "whale_Water_Jumping", "Whale_Water_Splash"};
        for (const char* name : names) {
            auto handle = AA::LoadAssetAsync<ObjectTemplate>(name);
            Tasks()
                .Run([this, handle, key = std::string(name)]() -> Task<> {
                    co_await handle->GetTask();
                    if (handle->Succeeded())
                        templates_[key] = handle->Result();
                    else
                        Log::Error(Str("Factory: effect '", key, "' did not load"));
                })
                .Forget();
        }
    }
    Log::Info(Str("下载一些东西：", Time::RealtimeSinceStartup() - started));
}
