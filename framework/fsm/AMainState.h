#pragma once
// Base of the states of the main machine (login, lobby, fishing, aquarium). T is the deriving
// state; the base does not use it.
#include "framework/fsm/AState.h"

class FSM_Main;

template <class T>
class AMainState : public AState<FSM_Main> {};
