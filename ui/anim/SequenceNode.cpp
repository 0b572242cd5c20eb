#include "ui/anim/SequenceNode.h"

namespace MiniAnimation {

NodeRef::NodeRef(SequenceNode* node) : node_(node), generation_(node ? node->Generation() : 0) {}

SequenceNode* NodeRef::Get() const {
    return node_ && node_->Generation() == generation_ ? node_ : nullptr;
}

engine::Task<bool> SequenceNode::Task() {
    if (!tcs_) {
        tcs_.emplace();
        if (result_ != Result::Pending) tcs_->TrySetResult(result_ == Result::True);
    }
    return tcs_->GetTask();
}

void SequenceNode::Resolve(bool result) {
    if (result_ != Result::Pending) return;
    result_ = result ? Result::True : Result::False;
    const uint32_t use = generation_;
    if (tcs_) tcs_->TrySetResult(result);
    if (generation_ != use) return;
    if (waitingOwnResult_) {
        waitingOwnResult_ = false;
        WorkEnded(NodeEnd::Done);
    }
}

void SequenceNode::Kill(bool complete) {
    isKilled_ = true;
    Resolve(complete);
    for (size_t i = 0; i < children_.size(); ++i)
        if (SequenceNode* child = children_[i].Get()) child->Kill(complete);
}

void SequenceNode::Excute(NodeListener* listener, bool finishOnEnd) {
    if (isKilled_) {
        Resolve(true);
        if (listener) listener->OnNodeEnded(*this, NodeEnd::Done);
        return;
    }
    Resume();
    listener_ = listener;
    finishOnEnd_ = finishOnEnd;
    running_ = true;
    OnExcute();
}

void SequenceNode::WorkEnded(NodeEnd how) {
    if (!running_) return;
    running_ = false;
    NodeListener* listener = listener_;
    listener_ = nullptr;
    if (how == NodeEnd::Done && finishOnEnd_) FinishRun();
    if (listener) listener->OnNodeEnded(*this, how);
}

void SequenceNode::FinishRun() {
    const uint32_t use = generation_;
    for (size_t i = 0; i < onCompletedEvent_.size() && generation_ == use; ++i) {
        auto fn = onCompletedEvent_[i];  // a subscriber may subscribe more
        if (fn) fn();
    }
    if (generation_ == use) Resolve(true);
}

void SequenceNode::AwaitOwnResult() {
    if (result_ != Result::Pending)
        WorkEnded(NodeEnd::Done);
    else
        waitingOwnResult_ = true;
}

void SequenceNode::BeginNewUse() {
    ++generation_;
    if (generation_ == 0) generation_ = 1;
    tcs_.reset();
    result_ = Result::Pending;
    children_.clear();
    onCompletedEvent_.clear();
    isPause_ = false;
    isKilled_ = false;
    listener_ = nullptr;
    running_ = false;
    finishOnEnd_ = true;
    waitingOwnResult_ = false;
}

}  // namespace MiniAnimation
