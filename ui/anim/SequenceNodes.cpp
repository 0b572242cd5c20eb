/*
 * Executes a sequence's steps that are not animations and reports their outcome through WorkEnded.
 * An action ends inside OnExcute, an interval registers with the system and ends later through
 * Finish or Kill, and a task function ends when its continuation calls FuncEnded. A caught failure
 * is logged before the step ends as Failed.
 */
#include "ui/anim/SequenceNodes.h"

#include "engine/base/Log.h"
#include "engine/core/Time.h"
#include "ui/anim/AnimSystem.h"

namespace MiniAnimation {

void ActionNode::OnExcute() {
    try {
        if (action_) action_();
    } catch (const std::exception& e) {
        engine::Log::Error(engine::Str("MiniSequence: step failed: ", e.what()));
        WorkEnded(NodeEnd::Failed);
        return;
    }
    WorkEnded(NodeEnd::Done);
}

IntervalNode::~IntervalNode() {
    if (listed_ && system_) system_->RemoveInterval(this);
}

void IntervalNode::OnExcute() {
    // The cast drops fractions of a millisecond: 1.2345 seconds waits 1234 ms.
    const int ms = static_cast<int>(interval_ * 1000);
    due_ = engine::Time::TimeSinceStart() + ms / 1000.0;
    waiting_ = true;
    if (system_) system_->AddInterval(this);
}

void IntervalNode::Finish() {
    if (!waiting_) return;
    // Cleared before WorkEnded, so a later Finish or Kill cannot report the same wait twice.
    waiting_ = false;
    WorkEnded(NodeEnd::Done);
}

void IntervalNode::Kill(bool complete) {
    SequenceNode::Kill(complete);
    if (!waiting_) return;
    waiting_ = false;
    WorkEnded(NodeEnd::Canceled);
}

void TaskFuncNode::OnExcute() {
    if (!func_) {
        WorkEnded(NodeEnd::Done);
        return;
    }
    engine::Task<> task;
    try {
        // Keeps the callable alive while its coroutine runs, whatever happens to this node.
        task = engine::CallKeepingAlive(func_);
    } catch (const std::exception& e) {
        engine::Log::Error(engine::Str("MiniSequence: step failed: ", e.what()));
        WorkEnded(NodeEnd::Failed);
        return;
    }
    std::weak_ptr<TaskFuncNode> weak = self_;
    // The lambda holds only a weak pointer, so if the node has gone by the time the task ends, the
    // result is dropped.
    task.ContinueWith([weak](const engine::Task<>& done) {
        if (auto node = weak.lock()) node->FuncEnded(done);
    });
}

void TaskFuncNode::FuncEnded(const engine::Task<>& task) {
    try {
        task.Result();  // marks a failure as seen
    } catch (const engine::TaskCanceled&) {
        WorkEnded(NodeEnd::Canceled);
        return;
    } catch (const std::exception& e) {
        engine::Log::Error(engine::Str("MiniSequence: step failed: ", e.what()));
        WorkEnded(NodeEnd::Failed);
        return;
    } catch (...) {
        engine::Log::Error("MiniSequence: step failed");
        WorkEnded(NodeEnd::Failed);
        return;
    }
    WorkEnded(NodeEnd::Done);
}

}  // namespace MiniAnimation
