#pragma once
// A state of a machine of type F (FSM_Main, FSM_System). The machine owns its state objects and
// calls these on the main thread only; entry, exit and update never overlap.
//
// Each visit of a state has its own task scope: tasks started with Tasks().Run(...), and
// listeners owned by Tasks(), end when the state is left (a change, Stop or Close) or its
// machine goes, so nothing a state started outlives its visit.
#include <memory>

#include "engine/tasks/TaskScope.h"

template <class F>
class FSM;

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

    // The scope of the current visit.
    engine::TaskScope& Tasks() { return *tasks_; }

protected:
    // Ends with the machine of the current visit (for a checked reference to it).
    const std::weak_ptr<const void>& MachineLife() const { return machineLife_; }

private:
    friend class FSM<F>;
    void BeginVisit(std::weak_ptr<const void> machineLife) {
        machineLife_ = std::move(machineLife);
        tasks_ = std::make_unique<engine::TaskScope>();  // the old one is cancelled
    }
    void EndVisit() { tasks_->CancelAll(); }

    std::unique_ptr<engine::TaskScope> tasks_ = std::make_unique<engine::TaskScope>();
    std::weak_ptr<const void> machineLife_;
};
