#pragma once
// The node kinds a sequence makes for its non-animation steps.
#include <functional>
#include <memory>

#include "engine/tasks/Task.h"
#include "ui/anim/SequenceNode.h"

namespace MiniAnimation {

class AnimSystem;

// Runs its action and ends at once.
class ActionNode final : public SequenceNode {
public:
    explicit ActionNode(std::function<void()> action) : action_(std::move(action)) {}

protected:
    void OnExcute() override;

private:
    std::function<void()> action_;
};

// Waits its interval in game time (the time scale applies), counted in whole milliseconds
// and checked at each update; a kill stops the wait quietly.
class IntervalNode final : public SequenceNode {
public:
    // Without a system (no engine runs) the wait never ends.
    IntervalNode(AnimSystem* system, float interval) : system_(system), interval_(interval) {}
    ~IntervalNode() override;

    float Interval() const { return interval_; }
    void Kill(bool complete) override;

    // Driver side
    bool IsWaiting() const { return waiting_; }
    bool IsDue(double now) const { return now + 1e-9 >= due_; }
    void Finish();
    void Abandon() {
        waiting_ = false;
        system_ = nullptr;
    }
    bool IsListed() const { return listed_; }
    void SetListed(bool listed) { listed_ = listed; }

protected:
    void OnExcute() override;

private:
    AnimSystem* system_;
    float interval_;
    double due_ = 0;        // game time at which the wait ends
    bool waiting_ = false;  // the wait is running
    bool listed_ = false;   // in the driver's list (dropped from it at the next update once done)
};

// Calls its function and waits for the returned task. A kill does not stop the function: the
// node's task resolves with false, and the run goes no further once the function returns.
class TaskFuncNode final : public SequenceNode {
public:
    using TaskFunc = std::function<engine::Task<>()>;
    explicit TaskFuncNode(TaskFunc func) : func_(std::move(func)) {}

    void SetSelf(std::weak_ptr<TaskFuncNode> self) { self_ = std::move(self); }

protected:
    void OnExcute() override;

private:
    void FuncEnded(const engine::Task<>& task);

    TaskFunc func_;
    std::weak_ptr<TaskFuncNode> self_;  // the continuation must not outlive the node
};

}  // namespace MiniAnimation
