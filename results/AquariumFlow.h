#pragma once
// What the aquarium state asks of the game's flow above it: the way back to the lobby, the
// task scope of the main machine, and the word that the fishing ground's scene is no longer
// loaded (the aquarium replaced it). The main machine (FSM_Main) implements it and is the
// run's one AquariumFlow from its construction on.
#include "engine/tasks/TaskScope.h"

class AquariumFlow {
public:
    // The run's flow; nullptr before the main machine exists and once it is gone.
    static AquariumFlow* Current();

    // Work that changes the state: it outlives the state that asked for it, not the machine.
    virtual engine::TaskScope& FlowTasks() = 0;
    // Changes the machine to the lobby state; the aquarium state is left at once.
    virtual void ReturnLobby() = 0;
    // The aquarium scene replaced the fishing ground's: the next trip loads its ground again.
    virtual void Clear加载过Game() = 0;

protected:
    AquariumFlow();
    virtual ~AquariumFlow();
    AquariumFlow(const AquariumFlow&) = delete;
    AquariumFlow& operator=(const AquariumFlow&) = delete;
};
