#pragma once
// The composition root of the engine: one Loop (world, clocks, random, scheduler, services)
// with the engine's own services added to it in this order: device, settings, web, component
// registry, assets, input. The registry knows the engine's own components (one registration
// function per folder, called here); the game adds its own through its registration function
// once the engine exists. The Loop documents the frame order; the input phase runs the native
// messages, the web completions and the queued pointer input, in that order, before anything
// else.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>

#include "engine/core/Loop.h"

namespace engine {

class Assets;
class ComponentRegistry;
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

class Engine {
public:
    explicit Engine(EngineConfig config = {});
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine* Current();

    // Running (see Loop for the frame order)
    void Step() { loop_.Step(); }
    void RunFrames(int frames) { loop_.RunFrames(frames); }
    void RunFor(double seconds) { loop_.RunFor(seconds); }
    bool RunUntil(const std::function<bool()>& pred, double maxSeconds = 60) { return loop_.RunUntil(pred, maxSeconds); }
    void Run(double maxSeconds = 0) { loop_.Run(maxSeconds); }
    void Quit() { loop_.Quit(); }
    bool QuitRequested() const { return loop_.QuitRequested(); }

    void SetFocus(bool hasFocus) { loop_.SetFocus(hasFocus); }
    void SetPaused(bool paused) { loop_.SetPaused(paused); }

    [[nodiscard]] Connection AddHook(FramePhase phase, const Owner& owner, std::function<void()> fn) {
        return loop_.AddHook(phase, owner, std::move(fn));
    }

    Loop& GetLoop() { return loop_; }
    ServiceRegistry& Services() { return loop_.Services(); }
    World& GetWorld() { return loop_.GetWorld(); }
    ComponentRegistry& GetComponentRegistry() { return *components_; }
    Assets& GetAssets() { return *assets_; }
    Device& GetDevice() { return *device_; }
    SettingsStore& GetSettings() { return *settings_; }
    WebClient& GetWeb() { return *web_; }
    UiInput& GetInput() { return *input_; }
    Scheduler& GetScheduler() { return loop_.GetScheduler(); }
    TimeState& GetTime() { return loop_.GetTime(); }
    WallClock& GetWallClock() { return loop_.GetWallClock(); }
    const EngineConfig& Config() const { return config_; }

private:
    void DeliverNativeMessages();

    EngineConfig config_;
    Loop loop_;
    // Owned by the loop's services; kept here for quick access.
    Device* device_ = nullptr;
    SettingsStore* settings_ = nullptr;
    WebClient* web_ = nullptr;
    ComponentRegistry* components_ = nullptr;
    Assets* assets_ = nullptr;
    UiInput* input_ = nullptr;
    Engine* previous_;
    TaskScope inspectorOwner_;     // the engine's own inspectors ("haptics")
    Connection hapticsInspector_;
    Connection timeInspector_;
};

}  // namespace engine
