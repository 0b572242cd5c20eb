/*
 * Builds the services of one run and advances them a frame at a time. Step moves the clocks first,
 * then delivers device messages, web results and input, and then takes the world through fixed
 * steps, update, tasks and late update. The Run functions repeat Step until a time, a condition or
 * a quit, and measure time on the run's own clock, so a simulated run takes only as long as its
 * frames need to compute. A global pointer names the current engine, and each engine remembers the
 * one before it.
 */
#include "engine/core/Engine.h"

#include <chrono>
#include <cmath>
#include <thread>

#include <unistd.h>

#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "engine/device/Device.h"
#include "engine/input/UiInput.h"
#include "engine/ui/Image.h"
#include "engine/net/WebClient.h"
#include "engine/settings/SettingsStore.h"

namespace engine {
namespace {
Engine* g_engine = nullptr;

double SteadySeconds() {
    using namespace std::chrono;
    return duration_cast<duration<double>>(steady_clock::now().time_since_epoch()).count();
}

// The process id and the counter keep temp folders apart: in process 812, the second engine
// without a configured folder gets fishing-run-812-2.
std::filesystem::path DataDirFor(const EngineConfig& config) {
    if (!config.dataDir.empty()) return config.dataDir;
    static int counter = 0;
    return std::filesystem::temp_directory_path() /
           Str("fishing-run-", ::getpid(), "-", ++counter);
}

// With a fixed start the calendar moves with the run's realtime, so simulated frames carry the
// date along. The clock holds a pointer into the engine's TimeState and must not outlive it.
WallClock MakeWallClock(const EngineConfig& config, TimeState* time) {
    if (!config.wallClockStart) return WallClock();
    return WallClock(*config.wallClockStart, config.utcOffsetMinutes, [time] { return time->realtime; });
}
}  // namespace

Engine::Engine(EngineConfig config)
    : config_(config),
      random_(config.seed),
      wallClock_(MakeWallClock(config_, &time_)),
      previous_(g_engine) {
    static uint64_t runs = 0;
    runId_ = ++runs;
    // Set before the services are built, so their constructors already find this engine through
    // Current(); members created further down are still null at that point.
    g_engine = this;
    // Written back so that Config() reports the folder really used; a second call to DataDirFor
    // could name a new one.
    config_.dataDir = DataDirFor(config_);
    device_ = std::make_unique<Device>(config_.dataDir);
    settings_ = config_.persistentSettings ? std::make_unique<SettingsStore>(config_.dataDir / "settings.db")
                                           : std::make_unique<SettingsStore>(std::filesystem::path());
    web_ = std::make_unique<WebClient>();
    world_ = std::make_unique<World>();
    assets_ = std::make_unique<Assets>(config_.assetDir);
    input_ = std::make_unique<UiInput>();
    // Native sizes come from the sprite metadata of whichever asset loader is current.
    Image::SetSpriteSizeLookup([](const std::string& name) -> std::optional<Vector2> {
        Assets* a = Assets::Current();
        auto s = a ? a->GetSprite(name) : std::nullopt;
        if (!s) return std::nullopt;
        return Vector2{static_cast<float>(s->width), static_cast<float>(s->height)};
    });
    // A scaled delay stands still while timeScale is 0; the other two clocks run on.
    scheduler_.SetClock([this](DelayType type) {
        switch (type) {
            case DelayType::Scaled: return time_.time;
            case DelayType::Unscaled: return time_.unscaledTime;
            case DelayType::Realtime: return time_.realtime;
        }
        return time_.time;
    });
}

Engine::~Engine() {
    if (!quitSent_) {
        quitSent_ = true;
        world_->SendQuit();
    }
    // g_engine still points here, so callbacks during the teardown can look the engine up.
    world_.reset();
    // Last: tasks that OnDestroy callbacks started die with the engine too.
    KillAllTasks();
    if (g_engine == this) g_engine = previous_;
}

Engine* Engine::Current() { return g_engine; }

int Engine::AddHook(FramePhase phase, std::function<void()> fn) {
    int id = nextHook_++;
    hooks_.push_back(Hook{id, phase, std::move(fn)});
    return id;
}

void Engine::RemoveHook(int id) {
    std::erase_if(hooks_, [id](const Hook& h) { return h.id == id; });
}

void Engine::RunHooks(FramePhase phase) {
    // Hooks may add or remove hooks: walk by id over a snapshot.
    std::vector<int> ids;
    for (auto& h : hooks_)
        if (h.phase == phase) ids.push_back(h.id);
    // A hook removed by an earlier one is no longer found and is skipped; one added during the
    // pass waits for the next pass.
    for (int id : ids)
        for (auto& h : hooks_)
            if (h.id == id) {
                // Called through a copy, because a hook that adds or removes hooks changes the
                // vector holding the original. The break is needed for the same reason: the loop's
                // iterators may be invalid afterwards.
                auto fn = h.fn;
                fn();
                break;
            }
}

double Engine::MeasureRealDelta() {
    double now = SteadySeconds();
    // The first frame has no predecessor, so it counts as a sixtieth of a second.
    if (lastRealSeconds_ < 0) lastRealSeconds_ = now - 1.0 / 60.0;
    double dt = now - lastRealSeconds_;
    lastRealSeconds_ = now;
    // A long stall (debugger, suspended process) must not become one giant frame.
    return std::min(dt, 1.0 / 3.0);
}

// lastRealSeconds_ dates from the start of this frame, so elapsed is the work done since: at 60
// fps a frame that took 10 ms sleeps about 6.7 ms.
void Engine::Pace() {
    int fps = time_.targetFrameRate > 0 ? time_.targetFrameRate : 60;
    double frame = 1.0 / fps;
    double elapsed = SteadySeconds() - lastRealSeconds_;
    if (elapsed < frame) std::this_thread::sleep_for(std::chrono::duration<double>(frame - elapsed));
}

// Saves up frame time and spends it in whole steps. With a step of 0.02 and frames of 0.05, the
// first frame runs two steps and carries 0.01 over, and the second runs three if the cap allows
// it.
void Engine::RunFixedSteps(double scaledDelta) {
    const double fixed = time_.fixedDeltaTime;
    if (fixed <= 0) {
        // A zero step (the game's pause) never spins the loop.
        time_.fixedAccumulator = 0;
        return;
    }
    time_.fixedAccumulator += scaledDelta;
    const double eps = fixed * 1e-6;  // sums of frame deltas land a hair under the step
    int steps = 0;
    while (time_.fixedAccumulator + eps >= fixed && steps < time_.maxFixedStepsPerFrame) {
        time_.fixedAccumulator -= fixed;
        // A step granted by eps can leave a tiny negative rest.
        if (time_.fixedAccumulator < 0) time_.fixedAccumulator = 0;
        time_.fixedTime += fixed;
        ++steps;
        time_.inFixedStep = true;
        RunHooks(FramePhase::FixedStep);
        world_->RunFixedUpdate();
        // Cleared before RunStarts, so that code run there gets the frame's delta from
        // Time::DeltaTime, not the fixed one.
        time_.inFixedStep = false;
        world_->RunStarts();
    }
    // Over the cap: drop the backlog rather than spiral.
    if (time_.fixedAccumulator >= fixed) time_.fixedAccumulator = std::fmod(time_.fixedAccumulator, fixed);
}

void Engine::Step() {
    double dt = config_.clock == ClockMode::Simulated ? config_.frameDelta : MeasureRealDelta();
    time_.unscaledDeltaTime = static_cast<float>(dt);
    time_.deltaTime = static_cast<float>(dt * time_.timeScale);
    time_.unscaledTime += dt;
    time_.realtime += dt;
    time_.time += dt * time_.timeScale;
    ++time_.frameCount;

    DeliverNativeMessages();
    web_->Poll();
    input_->Process();
    RunHooks(FramePhase::Input);
    world_->RunStarts();
    // Like a phone, the application gains focus once it has started.
    if (time_.frameCount == 1) world_->SendFocus(true);
    RunFixedSteps(dt * time_.timeScale);
    world_->RunStarts();
    world_->RunUpdate();
    scheduler_.RunTaskPhase();
    world_->RunStarts();
    world_->RunLateUpdate();
    RunHooks(FramePhase::EndOfFrame);
    world_->FlushDestroyed();
    // The game asks the device to quit (the application's quit call): end the run here.
    if (device_->QuitRequested() && !quitRequested_) Quit();

    if (config_.clock == ClockMode::Real) Pace();
}

void Engine::RunFrames(int frames) {
    for (int i = 0; i < frames && !quitRequested_; ++i) Step();
}

void Engine::RunFor(double seconds) {
    // The tolerance absorbs rounding: sixty additions of 1/60 may end just below one second and
    // would cost an extra frame.
    double end = time_.realtime + seconds - 1e-9;
    while (time_.realtime < end && !quitRequested_) Step();
}

bool Engine::RunUntil(const std::function<bool()>& pred, double maxSeconds) {
    double end = time_.realtime + maxSeconds;
    // Checked before the first step, so a condition that already holds takes no frame.
    while (!pred()) {
        if (time_.realtime >= end || quitRequested_) return pred();
        Step();
    }
    return true;
}

void Engine::Run(double maxSeconds) {
    double end = maxSeconds > 0 ? time_.realtime + maxSeconds - 1e-9 : 0;
    while (!quitRequested_) {
        if (maxSeconds > 0 && time_.realtime >= end) break;
        Step();
    }
}

void Engine::Quit() {
    if (quitRequested_) return;
    device_->Quit();
    // Both flags are set before the world is told: a handler that calls Quit() again returns at
    // once, and the destructor does not send the quit twice.
    quitRequested_ = true;
    quitSent_ = true;
    world_->SendQuit();
}

void Engine::DeliverNativeMessages() {
    device_->Native().Drain([this](const NativeMessage& m) {
        GameObject* target = GameObject::FindByName(m.objectName);
        if (!target) {
            Log::Warning(Str("native message '", m.methodName, "' for missing object '", m.objectName, "' dropped"));
            return;
        }
        bool handled = false;
        // Copy: a handler may add or remove components.
        std::vector<Ref<Component>> comps;
        for (auto& c : target->Components()) comps.emplace_back(c.get());
        // Every surviving component is offered the message, even after another has handled it: the
        // call stands left of the || so that it is not short-circuited.
        for (auto& r : comps)
            if (Component* c = r.Get()) handled = c->ReceiveMessage(m.methodName, m.text) || handled;
        if (!handled)
            Log::Warning(Str("native message '", m.methodName, "' not handled by '", m.objectName, "'"));
    });
}

void Engine::SetFocus(bool hasFocus) { world_->SendFocus(hasFocus); }
void Engine::SetPaused(bool paused) { world_->SendPause(paused); }

// Without an engine, reads and writes go to one shared fallback, so callers need no null check.
TimeState& Time::State() {
    static TimeState fallback;
    Engine* e = Engine::Current();
    return e ? e->GetTime() : fallback;
}

float Time::DeltaTime() {
    const TimeState& t = State();
    return t.inFixedStep ? t.fixedDeltaTime : t.deltaTime;
}

}  // namespace engine
