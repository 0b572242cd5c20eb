#include "app/GameRun.h"

#include <chrono>

#include "app/Register.h"
#include "engine/Engine.h"
#include "engine/device/Device.h"
#include "flow/RegisterGame.h"
#include "framework/RunFlags.h"
#include "platform/AndroidNativeStandIn.h"

namespace app {

GameRun::GameRun(const Options& options, std::FILE* out, std::FILE* err)
    : options_(options), err_(err), driver_(options, out, err) {}

// The engine goes first, as in the executable: the driver let go of its hooks in Run.
GameRun::~GameRun() { engine_.reset(); }

int GameRun::Start() {
    // Read before the engine exists, so a bad script ends the run without building one.
    if (int code = driver_.LoadScript(); code != 0) return code;
    engine::EngineConfig config;
    config.dataDir = options_.dataDir.empty() ? DefaultDataDir() : options_.dataDir;
    config.assetDir = options_.assetDir.empty() ? std::filesystem::path(FISHING_ASSET_DIR) : options_.assetDir;
    config.clock = options_.realTime ? engine::ClockMode::Real : engine::ClockMode::Simulated;
    config.seed = options_.seedGiven
                      ? options_.seed
                      : static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    config.wallClockStart = options_.clock;

    engine_ = std::make_unique<engine::Engine>(config);
    engine::Engine& engine = *engine_;
    RegisterGame(engine);
    RegisterApp(engine);
    if (options_.development) RunFlags::SetDevelopmentBuild(true);
    engine::Device& device = engine.GetDevice();
    // The profile must be a name ParseBuildProfile knows, as its result is dereferenced here;
    // ParseOptions admits five names.
    device.SetProfile(*engine::ParseBuildProfile(options_.profile));
    device.SetScreen(options_.device);
    // Attached before the scene loads, so developer actions registered during the load are
    // collected.
    driver_.Attach(engine);
    AndroidNativeStandIn::Settings native;
    native.login = AndroidNativeStandIn::ParseLoginAnswer(options_.login);
    AndroidNativeStandIn::Install(engine, native);

    if (!engine.GetWorld().LoadScene(options_.scene)) {
        std::fprintf(err_, "fishing: no scene '%s'\n", options_.scene.c_str());
        return 2;
    }
    started_ = true;
    return 0;
}

int GameRun::Run() { return started_ ? driver_.Run() : 2; }

}  // namespace app
