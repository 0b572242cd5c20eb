#pragma once
// Timing constants of the fight that a developer may tune. They belong to the engine run, so
// every run starts from the values below.
#include "framework/singleton/RunServices.h"

class InGameData {
public:
    // Seconds the tension ratio must stay at 0.99 or above before the line takes an overload.
    static float fLineBreakTime() { return Run().lineBreakTime_; }
    static void SetfLineBreakTime(float seconds) { Run().lineBreakTime_ = seconds; }

private:
    static InGameData& Run() { return Common::Singleton::InRun<InGameData>(); }

    float lineBreakTime_ = 0.1f;
};
