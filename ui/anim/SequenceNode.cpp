/*
 * Carries a node through one use: Excute starts the work, WorkEnded tells the listener, and
 * Resolve settles the task at most once. Awaiters and callbacks run inside these calls and may
 * give the node a new use, so Resolve and FinishRun compare use_ before going on.
 */
#include "ui/anim/SequenceNode.h"

namespace MiniAnimation {

NodeRef::NodeRef(SequenceNode* node) : node_(node), use_(node ? node->Use() : 0) {}

SequenceNode* NodeRef::Get() const { return node_ && node_->Use() == use_ ? node_ : nullptr; }


engine::Task<bool> SequenceNode::Task() {
    auto& tcs = Touch().tcs;
    if (!tcs) {
        tcs.emplace();
        // A first request made after the end is answered at once from result_.
        if (result_ != Result::Pending) tcs->TrySetResult(result_ == Result::True);
    }
    return tcs->GetTask();
}

void SequenceNode::Resolve(bool result) {
    if (result_ != Result::Pending) return;
    result_ = result ? Result::True : Result::False;
    const uint64_t use = use_;
    if (coldUsed_ && cold_->tcs) cold_->tcs->TrySetResult(result);
    // If an awaiter put the node to a new use, waitingOwnResult_ now belongs to that use.
    if (use_ != use) return;
    if (waitingOwnResult_) {
        waitingOwnResult_ = false;
        WorkEnded(NodeEnd::Done);
    }
}

void SequenceNode::Kill(bool complete) {
    isKilled_ = true;
    Resolve(complete);
    if (!coldUsed_) return;
    const auto& children = cold_->children;
    for (size_t i = 0; i < children.size(); ++i)
        if (SequenceNode* child = children[i].Get()) child->Kill(complete);
}

void SequenceNode::Excute(NodeListener* listener, bool finishOnEnd) {
    // A node killed before its turn reports Done, so its sequence goes on; Resolve(true) changes
    // nothing, because Kill has already resolved the task.
    if (isKilled_) {
        Resolve(true);
        if (listener) listener->OnNodeEnded(*this, NodeEnd::Done);
        return;
    }
    Resume();
    Touch().listener = listener;
    finishOnEnd_ = finishOnEnd;
    running_ = true;
    OnExcute();
}

void SequenceNode::WorkEnded(NodeEnd how) {
    if (!running_) return;
    running_ = false;
    NodeListener* listener = cold_->listener;
    // Detached before FinishRun: a callback there may start the node again, and clearing later
    // would wipe the new listener.
    cold_->listener = nullptr;
    if (how == NodeEnd::Done && finishOnEnd_) FinishRun();
    if (listener) listener->OnNodeEnded(*this, how);
}

void SequenceNode::FinishRun() {
    const uint64_t use = use_;
    if (coldUsed_) cold_->onCompleted.CallAll([&] { return use_ == use; });
    if (use_ == use) Resolve(true);
}

void SequenceNode::AwaitOwnResult() {
    if (result_ != Result::Pending)
        WorkEnded(NodeEnd::Done);
    else
        waitingOwnResult_ = true;
}

void SequenceNode::BeginNewUse() {
    use_ = NewUse();
    if (coldUsed_) {
        coldUsed_ = false;
        cold_->tcs.reset();
        cold_->children.clear();
        cold_->onCompleted.Reset();
        cold_->listener = nullptr;
    }
    result_ = Result::Pending;
    isPause_ = false;
    isKilled_ = false;
    running_ = false;
    finishOnEnd_ = true;
    waitingOwnResult_ = false;
}

}  // namespace MiniAnimation
