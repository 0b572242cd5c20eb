#pragma once
// Frame time of the running engine. During FixedUpdate, DeltaTime() answers the fixed step.
namespace engine {

struct TimeState {
    double time = 0;             // scaled seconds since start
    double unscaledTime = 0;
    double realtime = 0;         // the run's clock (simulated in headless runs)
    double fixedTime = 0;        // scaled time of the last fixed step
    float deltaTime = 0;
    float unscaledDeltaTime = 0;
    float fixedDeltaTime = 0.02f;
    float timeScale = 1;
    int frameCount = 0;
    int targetFrameRate = -1;    // -1: the platform default (60 here)
    int maxFixedStepsPerFrame = 8;
    bool inFixedStep = false;
    double fixedAccumulator = 0;
};

struct Time {
    static TimeState& State();
    static float DeltaTime();
    static float UnscaledDeltaTime() { return State().unscaledDeltaTime; }
    static float FixedDeltaTime() { return State().fixedDeltaTime; }
    static void SetFixedDeltaTime(float seconds) { State().fixedDeltaTime = seconds; }
    static float TimeScale() { return State().timeScale; }
    static void SetTimeScale(float scale) { State().timeScale = scale < 0 ? 0 : scale; }
    static double TimeSinceStart() { return State().time; }
    static double UnscaledTime() { return State().unscaledTime; }
    static double RealtimeSinceStartup() { return State().realtime; }
    static int FrameCount() { return State().frameCount; }
    static int TargetFrameRate() { return State().targetFrameRate; }
    static void SetTargetFrameRate(int fps) { State().targetFrameRate = fps; }
    static bool InFixedStep() { return State().inFixedStep; }
};

}  // namespace engine
