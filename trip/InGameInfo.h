#pragma once
// Flags of the running fishing trip, read by the fight and the guide. They belong to the engine
// run, not the process: a new run (the next test, a restart) starts with every flag cleared.
#include "framework/singleton/RunServices.h"

class InGameInfo {
public:
    // While set the trip's fight logic holds: the newcomer guide sets it while a step shows.
    static bool& m_bGameGuidePause() { return Run().gameGuidePause_; }

private:
    // The run's flags, made on first use; needs a running engine.
    static InGameInfo& Run() { return Common::Singleton::InRun<InGameInfo>(); }

    bool gameGuidePause_ = false;
};
