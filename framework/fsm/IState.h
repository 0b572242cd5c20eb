#pragma once
// A state of a machine of type F (FSM_Main, FSM_System). The machine owns its state objects and
// calls these on the main thread only; entry, exit and update never overlap.
template <class F>
class IState {
public:
    virtual ~IState() = default;

    // The machine's entry call: lastState is the previous state (nullptr at the first start,
    // this state itself when the machine changes to the state it is in).
    virtual void EnterState(IState<F>* lastState, F* fsm) = 0;
    // The state's own entry logic.
    virtual void EnterState(IState<F>* lastState) = 0;
    // Leaving through a change or Stop(); Close() leaves without it.
    virtual void ExitState() = 0;
    virtual void UpdateState(float deltaTime) = 0;
};
