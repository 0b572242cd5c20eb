#pragma once
// The system state machine: real-name registration and the minors' play-time limit.
#include "framework/fsm/FSM.h"

class FSM_System : public FSM<FSM_System> {
public:
    FSM_System* GetFSM() override { return this; }
};
