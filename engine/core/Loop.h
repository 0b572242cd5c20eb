#pragma once
// The main loop of one engine run: the world, the clocks, the random source, the task
// scheduler, the run's services and the frame hooks. The frame runs in one order:
//
//   1. Input       the composition root's input source (native messages, web completions,
//                  then queued pointer and key input, scripted input too), then the hooks of
//                  the input phase in the order they were added
//   2. Starts      of behaviours enabled since the last pass (again after every phase below)
//   3. Fixed steps from the accumulator, at most maxFixedStepsPerFrame; a step of 0 never
//                  spins (nor does a time scale of 0). Each step, in this order:
//                  a. FixedStep hooks (physics)
//                  b. next-fixed-step waits (NextFixedStep)
//                  c. FixedTick hooks (the game's tick: its state machines, the fight)
//                  d. FixedUpdate of behaviours, in enable order
//                  so the game's tick never depends on which behaviour was enabled first.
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

#include "engine/core/Connection.h"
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
    FixedStep,   // first in each fixed step: physics
    FixedTick,   // in each fixed step after physics and its waits, before FixedUpdate: the game's tick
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

    // Frame hooks (input, physics, the game's tick, tweens, rendering). A hook runs in its
    // phase, after the hooks added before it, until its connection is destroyed or its owner
    // dies. One added while its phase runs waits for the next pass; one disconnected during a
    // walk is skipped at once, and the loop lets go of dead hooks at the end of the frame.
    [[nodiscard]] Connection AddHook(FramePhase phase, const Owner& owner, std::function<void()> fn);
    // Hooks held (live or waiting to be let go) in a phase, for tests.
    size_t HookCount(FramePhase phase) const { return hooks_[static_cast<int>(phase)].size(); }

    // Ends the run: quit callbacks, the world's objects, the services newest first, then every
    // task still alive. Idempotent; the destructor calls it.
    void Shutdown();

    World& GetWorld() { return *world_; }
    World* WorldOrNull() { return world_.get(); }  // null once Shutdown has destroyed the objects
    ServiceRegistry& Services() { return services_; }
    Scheduler& GetScheduler() { return scheduler_; }
    TimeState& GetTime() { return time_; }
    WallClock& GetWallClock() { return wallClock_; }
    const LoopConfig& Config() const { return config_; }

private:
    static inline Loop* current_ = nullptr;
    // Most phases have no hook in most runs: the test stays inline.
    void RunHooks(FramePhase phase) {
        if (!hooks_[static_cast<int>(phase)].empty()) RunHookList(phase);
    }
    void RunHookList(FramePhase phase);
    void DropDeadHooks();
    void RunFixedSteps(double scaledDelta);
    double MeasureRealDelta();
    void Pace();

    LoopConfig config_;
    TimeState time_;
    WallClock wallClock_;
    Scheduler scheduler_;
    ServiceRegistry services_;
    std::unique_ptr<World> world_;
    using HookLink = detail::CallbackLink<std::function<void()>>;
    static constexpr int kPhases = static_cast<int>(FramePhase::FrameEnd) + 1;
    // One list per phase, so a phase with no hooks costs nothing. Hooks live on the heap, shared
    // with their connections: a hook that adds another may grow its list while it runs.
    std::vector<detail::LinkPtr<HookLink>> hooks_[kPhases];
    int walkingHooks_ = 0;  // >0 while hooks run: dead hooks are only skipped
    std::function<void()> onQuit_;
    std::function<void()> inputSource_;
    std::function<void()> frameEndCheck_;
    bool quitRequested_ = false;
    bool quitSent_ = false;
    bool shutDown_ = false;
    double lastRealSeconds_ = -1;  // steady clock at the previous frame (real mode)
    float lastTimeScale_ = 1;      // the scale of the previous frame: the fallback for one not finite
    uint64_t runId_;
    Loop* previous_;
};

}  // namespace engine
