#include "engine/core/Loop.h"

#include <chrono>
#include <cmath>
#include <thread>

#include "engine/base/Log.h"

namespace engine {
namespace {
double SteadySeconds() {
    using namespace std::chrono;
    return duration_cast<duration<double>>(steady_clock::now().time_since_epoch()).count();
}

WallClock MakeWallClock(const LoopConfig& config, TimeState* time) {
    if (!config.wallClockStart) return WallClock();
    return WallClock(*config.wallClockStart, config.utcOffsetMinutes, [time] { return time->realtime; });
}
}  // namespace

Loop::Loop(LoopConfig config)
    : config_(config), wallClock_(MakeWallClock(config_, &time_)), previous_(current_) {
    static uint64_t runs = 0;
    runId_ = ++runs;
    current_ = this;
    world_ = std::make_unique<World>();
    scheduler_.SetClock([this](DelayType type) {
        switch (type) {
            case DelayType::Scaled: return time_.time;
            case DelayType::Unscaled: return time_.unscaledTime;
            case DelayType::Realtime: return time_.realtime;
        }
        return time_.time;
    });
}

Loop::~Loop() {
    Shutdown();
    if (current_ == this) current_ = previous_;
}

void Loop::Shutdown() {
    if (shutDown_) return;
    shutDown_ = true;
    if (!quitSent_) {
        quitSent_ = true;
        world_->SendQuit();
    }
    // Objects first, while every service they may call in OnDisable/OnDestroy still exists.
    world_.reset();
    services_.Clear();
    // Last: tasks that OnDestroy callbacks or service destructors started die with the run too.
    KillAllTasks();
    for (auto& list : hooks_) {
        for (auto& h : list) h->connected = false;  // their connections see the loop is gone
        list.clear();
    }
}

Connection Loop::AddHook(FramePhase phase, const Owner& owner, std::function<void()> fn) {
    auto link = detail::LinkPtr<HookLink>::Make();
    link->owner = owner;
    link->fn = std::move(fn);
    hooks_[static_cast<int>(phase)].push_back(link);
    return Connection(link);
}

void Loop::DropDeadHooks() {
    if (walkingHooks_ > 0) return;
    for (auto& list : hooks_)
        std::erase_if(list, [](const detail::LinkPtr<HookLink>& h) { return !h->IsLive(); });
}

void Loop::RunHookList(FramePhase phase) {
    auto& list = hooks_[static_cast<int>(phase)];
    // Hooks may add or disconnect hooks: ones added now wait for the next pass, disconnected
    // ones (or ones whose owner died) are skipped, and the list keeps them until the frame's end.
    ++walkingHooks_;
    const size_t n = list.size();
    for (size_t i = 0; i < n && i < list.size(); ++i) {  // a hook may shut the run down
        HookLink* h = list[i].Get();
        if (!h->IsLive()) continue;
        detail::LinkPtr<HookLink> running(h);  // the closure outlives a disconnect from inside it
        h->fn();
    }
    --walkingHooks_;
}

double Loop::MeasureRealDelta() {
    double now = SteadySeconds();
    if (lastRealSeconds_ < 0) lastRealSeconds_ = now - 1.0 / 60.0;
    double dt = now - lastRealSeconds_;
    lastRealSeconds_ = now;
    // A long stall (debugger, suspended process) must not become one giant frame.
    return std::min(dt, 1.0 / 3.0);
}

void Loop::Pace() {
    int fps = time_.targetFrameRate > 0 ? time_.targetFrameRate : 60;
    double frame = 1.0 / fps;
    double elapsed = SteadySeconds() - lastRealSeconds_;
    if (elapsed < frame) std::this_thread::sleep_for(std::chrono::duration<double>(frame - elapsed));
}

void Loop::RunFixedSteps(double scaledDelta) {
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
        if (time_.fixedAccumulator < 0) time_.fixedAccumulator = 0;
        time_.fixedTime += fixed;
        ++steps;
        time_.inFixedStep = true;
        RunHooks(FramePhase::FixedStep);
        scheduler_.RunFixedStepWaits();
        RunHooks(FramePhase::FixedTick);
        world_->RunFixedUpdate();
        time_.inFixedStep = false;
        world_->RunStarts();
    }
    // Over the cap: drop the backlog rather than spiral.
    if (time_.fixedAccumulator >= fixed) time_.fixedAccumulator = std::fmod(time_.fixedAccumulator, fixed);
}

void Loop::Step() {
    double dt = config_.clock == ClockMode::Simulated ? config_.frameDelta : MeasureRealDelta();
    // A scale that is not finite would make game time NaN or infinite for good: every scaled
    // wait would hang or fire at once, even after the scale is set right again.
    if (!std::isfinite(time_.timeScale)) {
        Log::Error(Str("time scale is not finite; keeping ", lastTimeScale_));
        time_.timeScale = lastTimeScale_;
    }
    lastTimeScale_ = time_.timeScale;
    time_.unscaledDeltaTime = static_cast<float>(dt);
    time_.deltaTime = static_cast<float>(dt * time_.timeScale);
    time_.unscaledTime += dt;
    time_.realtime += dt;
    time_.time += dt * time_.timeScale;
    ++time_.frameCount;

    if (inputSource_) inputSource_();
    RunHooks(FramePhase::Input);
    world_->RunStarts();
    // Like a phone, the application gains focus once it has started.
    if (time_.frameCount == 1) world_->SendFocus(true);
    RunFixedSteps(dt * time_.timeScale);
    world_->RunStarts();
    world_->RunUpdate();
    RunHooks(FramePhase::Tween);
    scheduler_.RunTaskPhase();
    world_->RunStarts();
    world_->RunLateUpdate();
    RunHooks(FramePhase::EndOfFrame);
    world_->FlushDestroyed();
    RunHooks(FramePhase::FrameEnd);
    DropDeadHooks();
    if (frameEndCheck_) frameEndCheck_();

    if (config_.clock == ClockMode::Real) Pace();
}

void Loop::RunFrames(int frames) {
    for (int i = 0; i < frames && !quitRequested_; ++i) Step();
}

void Loop::RunFor(double seconds) {
    double end = time_.realtime + seconds - 1e-9;
    while (time_.realtime < end && !quitRequested_) Step();
}

bool Loop::RunUntil(const std::function<bool()>& pred, double maxSeconds) {
    double end = time_.realtime + maxSeconds;
    while (!pred()) {
        if (time_.realtime >= end || quitRequested_) return pred();
        Step();
    }
    return true;
}

void Loop::Run(double maxSeconds) {
    double end = maxSeconds > 0 ? time_.realtime + maxSeconds - 1e-9 : 0;
    while (!quitRequested_) {
        if (maxSeconds > 0 && time_.realtime >= end) break;
        Step();
    }
}

void Loop::Quit() {
    if (quitRequested_) return;
    if (onQuit_) onQuit_();
    quitRequested_ = true;
    quitSent_ = true;
    world_->SendQuit();
}

void Loop::SetFocus(bool hasFocus) { world_->SendFocus(hasFocus); }
void Loop::SetPaused(bool paused) { world_->SendPause(paused); }

TimeState& Time::State() {
    static TimeState fallback;
    Loop* l = Loop::Current();
    return l ? l->GetTime() : fallback;
}

float Time::DeltaTime() {
    const TimeState& t = State();
    return t.inFixedStep ? t.fixedDeltaTime : t.deltaTime;
}

}  // namespace engine
