#pragma once
// A sequence of tween steps: animations one after another, animations joined to run with the
// latest step, actions, waits and awaited functions. Built once, run once with Excute.
//
// Appended animations are paused until their turn, so each reads its start value when the
// sequence reaches it: a step starts from where the previous one left the value. The task is
// true when the last step has finished and false when the sequence was killed or a step failed
// (the failure is logged), so an awaiter never hangs.
//
// A running sequence keeps itself alive until it ends; one dropped before it ran releases its
// animations to the pool. A sequence has an owner: once the owner is gone the sequence is
// killed before its next step (its actions and functions never run for a dead owner).
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Connection.h"
#include "engine/tasks/Task.h"
#include "ui/anim/CallbackList.h"
#include "ui/anim/LoopingQueue.h"
#include "ui/anim/MiniAnim.h"
#include "ui/anim/SequenceNode.h"

namespace MiniAnimation {

class AnimSystem;

class MiniSequence final : private NodeListener, public std::enable_shared_from_this<MiniSequence> {
    struct PassKey {};

public:
    using TaskFunc = std::function<engine::Task<>()>;

    MiniSequence(PassKey, AnimSystem* system, const engine::Owner& owner);
    ~MiniSequence();
    MiniSequence(const MiniSequence&) = delete;
    MiniSequence& operator=(const MiniSequence&) = delete;

    // Building
    MiniSequence& Append(MiniAnim miniAnim);
    // Runs with the latest step not yet started; a step of its own when there is none.
    MiniSequence& Join(MiniAnim miniAnim);
    MiniSequence& AppendAction(std::function<void()> action);
    MiniSequence& AppendTaskFunc(TaskFunc func);
    MiniSequence& AppendUnitaskFunc(TaskFunc func) { return AppendTaskFunc(std::move(func)); }
    // Seconds of game time, counted in whole milliseconds.
    MiniSequence& AppendInterval(float interval);
    // Raised when the last step has finished (not after a kill), while `owner` lives and the
    // connection is kept.
    [[nodiscard]] engine::Connection OnCompleted(const engine::Owner& owner, std::function<void()> fn);

    // Running
    // Starts the run; steps that end at once (actions) run inside the call.
    void Excute();
    // One link of the run: the next step, or the end when none is left.
    void ExcuteNext();
    engine::Task<bool> Task();
    // Stops the run: every step is killed (animations go back to where they began), the
    // task resolves with false and OnCompleted is not raised.
    void Kill();

    bool IsKilled() const { return isKilled_; }
    bool IsFinished() const { return finished_; }
    int PendingSteps() const { return nodesQueue_.Count(); }
    const LoopingQueue<NodeRef>& Queue() const { return nodesQueue_; }

private:
    friend class MiniAnimate;
    friend class AnimSystem;

    void OnNodeEnded(SequenceNode& node, NodeEnd how) override;
    void StepEnded();
    void AddStep(NodeRef node);
    template <class N>
    NodeRef Own(std::shared_ptr<N> node);
    void Finish(bool result);
    // The run's end: forget it without callbacks; returns the self-reference.
    std::shared_ptr<MiniSequence> Abandon();

    AnimSystem* system_;  // the run's; null once abandoned
    engine::Owner owner_;
    LoopingQueue<NodeRef> nodesQueue_;               // steps not yet started
    std::vector<NodeRef> allNodes_;                  // every top-level step, in order of adding
    std::vector<std::shared_ptr<SequenceNode>> owned_;  // the non-animation nodes
    CallbackList onCompleted_;
    std::optional<engine::CompletionSource<bool>> tcs_;  // made on first Task()
    std::optional<bool> result_;
    std::shared_ptr<MiniSequence> keepAlive_;  // set while running
    // The running step: its head and joined nodes end in any order, possibly after the head's
    // animation has gone back to the pool.
    NodeRef stepHead_;
    std::vector<NodeRef> stepPieces_;
    int stepPending_ = 0;
    bool stepJoined_ = false;  // the head finishes its run only when the joined ones have ended
    NodeEnd stepWorst_ = NodeEnd::Done;
    bool isKilled_ = false;
    bool started_ = false;
    bool finished_ = false;
};

}  // namespace MiniAnimation
