#pragma once
// The main loop of one engine run: the world, the clocks, the random source, the task
// scheduler, the run's services and the frame hooks. The frame runs in one order:
//
//   1. Input       the composition root's input source (native messages, web completions,
//                  then queued pointer and key input, scripted input too), then the hooks of
//                  the input phase in the order they were added
//   2. Starts      of behaviours enabled since the last pass (again after every phase below)
//   3. Fixed steps from the accumulator, at most maxFixedStepsPerFrame; a step of 0 never
//                  spins. Each step: FixedStep hooks (physics), then FixedUpdate.
//   4. Update
//   5. Tweens      hooks of the tween phase: every tween advances here, after Update, so
//                  when a value is written never depends on which behaviour was made first
//   6. Tasks       posted callbacks, next-frame waits, due delays, wait-until predicates
//   7. LateUpdate
//   8. EndOfFrame  hooks
//   9. Destruction of everything destroyed during the frame
//  10. FrameEnd    hooks, then the composition root's check (the device's quit request)
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/DateTime.h"
#include "engine/core/Random.h"
#include "engine/core/Services.h"
#include "engine/core/Time.h"
#include "engine/core/WallClock.h"
#include "engine/core/World.h"
#include "engine/tasks/Scheduler.h"

namespace engine {

enum class ClockMode {
    Simulated,  // frames back to back with a fixed frame delta: tests and headless runs
    Real,       // frames paced to the target frame rate
};

struct LoopConfig {
    ClockMode clock = ClockMode::Simulated;
    double frameDelta = 1.0 / 60.0;          // simulated frame length in seconds
    uint64_t seed = 1;
    std::optional<DateTime> wallClockStart;  // fixed start of the calendar clock (UTC)
    int utcOffsetMinutes = 480;              // time zone of a fixed clock
};

enum class FramePhase {
    Input,       // before anything else: queued input, native messages, web completions
    FixedStep,   // before each fixed update: physics
    Tween,       // after Update: tweens
    EndOfFrame,  // after late update, before destruction
    FrameEnd,    // after destruction: the last thing in the frame
};

class Loop {
public:
    explicit Loop(LoopConfig config = {});
    ~Loop();
    Loop(const Loop&) = delete;
    Loop& operator=(const Loop&) = delete;

    // Inline: singletons, the clock and the screen ask for it many times a frame.
    static Loop* Current() { return current_; }
    // Unique per run in this process.
    uint64_t RunId() const { return runId_; }

    // Running
    void Step();  // one frame
    void RunFrames(int frames);
    void RunFor(double seconds);  // of the run's clock (unscaled)
    // Steps until pred() or maxSeconds of the run's clock; true when pred held.
    bool RunUntil(const std::function<bool()>& pred, double maxSeconds = 60);
    // Runs until Quit() (or maxSeconds when > 0).
    void Run(double maxSeconds = 0);
    void Quit();
    bool QuitRequested() const { return quitRequested_; }
    // Called once by Quit(), before the behaviours hear OnApplicationQuit.
    void SetQuitHandler(std::function<void()> fn) { onQuit_ = std::move(fn); }
    // The composition root's own work of the input phase (before the input hooks) and of the
    // frame's end (after the frame-end hooks): one call each, as cheap as the loop itself.
    void SetInputSource(std::function<void()> fn) { inputSource_ = std::move(fn); }
    void SetFrameEndCheck(std::function<void()> fn) { frameEndCheck_ = std::move(fn); }

    // Application events, delivered to every active behaviour.
    void SetFocus(bool hasFocus);
    void SetPaused(bool paused);

    // Frame hooks for engine services (input, physics, web, tweens). Returns an id for RemoveHook.
    int AddHook(FramePhase phase, std::function<void()> fn);
    void RemoveHook(int id);

    // Ends the run: quit callbacks, the world's objects, the services newest first, then every
    // task still alive. Idempotent; the destructor calls it.
    void Shutdown();

    World& GetWorld() { return *world_; }
    World* WorldOrNull() { return world_.get(); }  // null once Shutdown has destroyed the objects
    ServiceRegistry& Services() { return services_; }
    Scheduler& GetScheduler() { return scheduler_; }
    TimeState& GetTime() { return time_; }
    RandomSource& GetRandom() { return random_; }
    WallClock& GetWallClock() { return wallClock_; }
    const LoopConfig& Config() const { return config_; }

private:
    static inline Loop* current_ = nullptr;
    // Most phases have no hook in most runs: the test stays inline.
    void RunHooks(FramePhase phase) {
        if (!hooks_[static_cast<int>(phase)].empty()) RunHookList(phase);
    }
    void RunHookList(FramePhase phase);
    void DropRemovedHooks();
    void RunFixedSteps(double scaledDelta);
    double MeasureRealDelta();
    void Pace();

    LoopConfig config_;
    TimeState time_;
    RandomSource random_;
    WallClock wallClock_;
    Scheduler scheduler_;
    ServiceRegistry services_;
    std::unique_ptr<World> world_;
    struct Hook {
        int id;
        std::function<void()> fn;
        bool removed = false;
    };
    static constexpr int kPhases = static_cast<int>(FramePhase::FrameEnd) + 1;
    // One list per phase, so a phase with no hooks costs nothing. Hooks live on the heap: a
    // hook that adds another may grow its list while it runs.
    std::vector<std::unique_ptr<Hook>> hooks_[kPhases];
    int walkingHooks_ = 0;     // >0 while hooks run: removals only mark
    bool removedHooks_ = false;
    int nextHook_ = 1;
    std::function<void()> onQuit_;
    std::function<void()> inputSource_;
    std::function<void()> frameEndCheck_;
    bool quitRequested_ = false;
    bool quitSent_ = false;
    bool shutDown_ = false;
    double lastRealSeconds_ = -1;  // steady clock at the previous frame (real mode)
    uint64_t runId_;
    Loop* previous_;
};

}  // namespace engine
