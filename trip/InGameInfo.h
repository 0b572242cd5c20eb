#pragma once
// Flags of the running fishing trip, read by the fight, the reel control and the guide. They
// belong to the engine run, not the process: a new run (the next test, a restart) starts with
// every flag cleared. Nothing clears them between trips but the trip controller's resets.
#include "framework/singleton/RunServices.h"

class InGameInfo {
public:
    // The energy release is playing (the camera follows the reeling differently).
    static bool& isRelaceEnergyPerform() { return Run().relaceEnergyPerform_; }
    // Drag direction offered now: -1 left, 1 right, 0 none.
    static int& DragDir() { return Run().dragDir_; }
    // The trip is paused: the reeling feedback holds.
    static bool& m_bGamePause() { return Run().gamePause_; }
    // While set the trip's fight logic holds: the newcomer guide sets it while a step shows.
    static bool& m_bGameGuidePause() { return Run().gameGuidePause_; }
    // The drag prompt: may start, is showing, last one succeeded, goes left.
    static bool& m_bStartJerk() { return Run().startJerk_; }
    static bool& m_bRodJerkTime() { return Run().rodJerkTime_; }
    static bool& m_bRodJerkSuccess() { return Run().rodJerkSuccess_; }
    static bool& m_bRodJerkIsLeft() { return Run().rodJerkIsLeft_; }

private:
    // The run's flags, made on first use; needs a running engine.
    static InGameInfo& Run() { return Common::Singleton::InRun<InGameInfo>(); }

    bool relaceEnergyPerform_ = false;
    int dragDir_ = 0;
    bool gamePause_ = false;
    bool gameGuidePause_ = false;
    bool startJerk_ = false;
    bool rodJerkTime_ = false;
    bool rodJerkSuccess_ = false;
    bool rodJerkIsLeft_ = false;
};
