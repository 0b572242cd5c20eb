// The game executable: builds the engine from the command line, loads the first scene and runs.
#include <chrono>
#include <cstdio>

#include "app/Driver.h"
#include "app/Options.h"
#include "app/Register.h"
#include "engine/Engine.h"
#include "engine/base/Log.h"
#include "engine/device/Device.h"
#include "flow/RegisterGame.h"
#include "framework/RunFlags.h"
#include "platform/AndroidNativeStandIn.h"

int main(int argc, char** argv) {
    std::string error;
    auto options = app::ParseOptions(argc, argv, error);
    if (!options) {
        std::fprintf(stderr, "fishing: %s\n", error.c_str());
        return 2;
    }
    if (options->help) {
        std::fputs(app::HelpText().c_str(), stdout);
        return 0;
    }

    engine::EngineConfig config;
    config.dataDir = options->dataDir.empty() ? app::DefaultDataDir() : options->dataDir;
    config.assetDir = options->assetDir.empty() ? std::filesystem::path(FISHING_ASSET_DIR) : options->assetDir;
    config.clock = options->realTime ? engine::ClockMode::Real : engine::ClockMode::Simulated;
    config.seed = options->seedGiven
                      ? options->seed
                      : static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    config.wallClockStart = options->clock;

    app::Driver driver(*options);
    int code = driver.LoadScript();
    if (code != 0) return code;

    engine::Engine engine(config);
    RegisterGame(engine);
    RegisterApp(engine);
    if (options->development) RunFlags::SetDevelopmentBuild(true);
    engine::Device& device = engine.GetDevice();
    device.SetProfile(*engine::ParseBuildProfile(options->profile));
    device.SetScreen(options->device);
    driver.Attach(engine);
    AndroidNativeStandIn::Settings native;
    native.login = AndroidNativeStandIn::ParseLoginAnswer(options->login);
    AndroidNativeStandIn::Install(engine, native);

    if (!engine.GetWorld().LoadScene(options->scene)) {
        std::fprintf(stderr, "fishing: no scene '%s'\n", options->scene.c_str());
        return 2;
    }
    code = driver.Run();
    return code;
}
