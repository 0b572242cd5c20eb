#pragma once
// The engine: owns the world, the clocks, the random source and the task scheduler, and runs
// the frame in one order: input, fixed steps, update, task resumptions, late update,
// end-of-frame destruction.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/DateTime.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/WallClock.h"
#include "engine/core/World.h"
#include "engine/tasks/Scheduler.h"

namespace engine {

enum class ClockMode {
    Simulated,  // frames back to back with a fixed frame delta: tests and headless runs
    Real,       // frames paced to the target frame rate
};

class Assets;
class Device;
class UiInput;
class SettingsStore;
class WebClient;

struct EngineConfig {
    std::filesystem::path dataDir;   // player data (settings store, device id); empty: a temp folder
    std::filesystem::path assetDir;  // shipped data; empty: no assets
    bool persistentSettings = true;  // false: the settings store lives in memory only
    ClockMode clock = ClockMode::Simulated;
    double frameDelta = 1.0 / 60.0;          // simulated frame length in seconds
    uint64_t seed = 1;
    std::optional<DateTime> wallClockStart;  // fixed start of the calendar clock (UTC)
    int utcOffsetMinutes = 480;              // time zone of a fixed clock
};

enum class FramePhase {
    Input,       // before anything else: queued input, native messages, web completions
    FixedStep,   // before each fixed update: physics
    EndOfFrame,  // after late update, before destruction
};

class Engine {
public:
    explicit Engine(EngineConfig config = {});
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine* Current();
    // Unique per engine in this process: statics that belong to one run compare it to start
    // over when a new engine (a restart, the next test) begins.
    uint64_t RunId() const { return runId_; }

    // Running
    void Step();                                  // one frame
    void RunFrames(int frames);
    void RunFor(double seconds);                  // of the run's clock (unscaled)
    // Steps until pred() or maxSeconds of the run's clock; true when pred held.
    bool RunUntil(const std::function<bool()>& pred, double maxSeconds = 60);
    // Runs until Quit() (or maxSeconds when > 0).
    void Run(double maxSeconds = 0);
    void Quit();
    bool QuitRequested() const { return quitRequested_; }

    // Application events, delivered to every active behaviour.
    void SetFocus(bool hasFocus);
    void SetPaused(bool paused);

    // Frame hooks for engine services (input, physics, web). Returns an id for RemoveHook.
    int AddHook(FramePhase phase, std::function<void()> fn);
    void RemoveHook(int id);

    World& GetWorld() { return *world_; }
    Assets& GetAssets() { return *assets_; }
    Device& GetDevice() { return *device_; }
    SettingsStore& GetSettings() { return *settings_; }
    WebClient& GetWeb() { return *web_; }
    UiInput& GetInput() { return *input_; }
    Scheduler& GetScheduler() { return scheduler_; }
    TimeState& GetTime() { return time_; }
    RandomSource& GetRandom() { return random_; }
    WallClock& GetWallClock() { return wallClock_; }
    const EngineConfig& Config() const { return config_; }

private:
    void RunHooks(FramePhase phase);
    void DeliverNativeMessages();
    void RunFixedSteps(double scaledDelta);
    double MeasureRealDelta();
    void Pace();

    EngineConfig config_;
    TimeState time_;
    RandomSource random_;
    WallClock wallClock_;
    Scheduler scheduler_;
    std::unique_ptr<Device> device_;
    std::unique_ptr<SettingsStore> settings_;
    std::unique_ptr<WebClient> web_;
    std::unique_ptr<World> world_;
    std::unique_ptr<Assets> assets_;
    std::unique_ptr<UiInput> input_;
    struct Hook {
        int id;
        FramePhase phase;
        std::function<void()> fn;
    };
    std::vector<Hook> hooks_;
    int nextHook_ = 1;
    bool quitRequested_ = false;
    bool quitSent_ = false;
    double lastRealSeconds_ = -1;  // steady clock at the previous frame (real mode)
    uint64_t runId_;
    Engine* previous_;
};

}  // namespace engine
