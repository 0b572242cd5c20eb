#pragma once
// Flags of the running fishing trip, read by the fight and the guide. They belong to the engine
// run, not the process: a new run (the next test, a restart) starts with every flag cleared.
#include "framework/singleton/RunServices.h"

class InGameInfo {
public:
    // While set the trip's fight logic holds: the newcomer guide sets it while a step shows.
    static bool& m_bGameGuidePause() { return Run().gameGuidePause_; }
    // The drag-skill side offered now: -1 left, 1 right, 0 none.
    static int& DragDir() { return Run().dragDir_; }
    // The energy release is playing.
    static bool& isRelaceEnergyPerform() { return Run().relaceEnergyPerform_; }

private:
    // The run's flags, made on first use; needs a running engine.
    static InGameInfo& Run() { return Common::Singleton::InRun<InGameInfo>(); }

    bool gameGuidePause_ = false;
    int dragDir_ = 0;
    bool relaceEnergyPerform_ = false;
};
