#pragma once
// Common base of the states of one machine type F: keeps the owning machine in `FSM` before the
// state's own entry runs. AMainState and ASystemState are this for FSM_Main and FSM_System.
#include "framework/fsm/IState.h"
#include "framework/util/CheckedRef.h"

template <class F>
class AState : public IState<F> {
public:
    using IState<F>::EnterState;

    void EnterState(IState<F>* lastState, F* fsm) override {
        FSM = CheckedRef<F>(fsm, this->MachineLife());
        EnterState(lastState);
    }

protected:
    CheckedRef<F> FSM;  // the machine that entered this state; empty once that machine is gone
};
