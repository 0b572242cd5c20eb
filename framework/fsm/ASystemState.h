#pragma once
// Base of the states of the system machine (real-name registration and the minors' limit).
// T is the deriving state; the base does not use it.
#include "framework/fsm/AState.h"

class FSM_System;

template <class T>
class ASystemState : public AState<FSM_System> {};
