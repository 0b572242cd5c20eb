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

void SequenceNode::Excute(NodeListener* listener) {
    listener_ = listener;
    if (isKilled_) {
        Resolve(true);
        listener_ = nullptr;
        if (listener) listener->OnNodeEnded(*this, NodeEnd::Done);
        return;
    }
    Resume();
    running_ = true;
    ownWorkEnded_ = false;
    worst_ = NodeEnd::Done;
    pending_ = static_cast<int>(children_.size()) + 1;
    const uint32_t use = generation_;
    // A copy: a child that ends at once must not see the list change under it.
    std::vector<NodeRef> kids = children_;
    for (const NodeRef& ref : kids) {
        if (SequenceNode* child = ref.Get())
            child->Excute(this);
        else
            PieceEnded(NodeEnd::Done);  // recycled before its turn: nothing left to run
        if (generation_ != use) return;
    }
    OnExcute();
}

void SequenceNode::OnNodeEnded(SequenceNode& child, NodeEnd how) {
    (void)child;
    PieceEnded(how);
}

void SequenceNode::WorkEnded(NodeEnd how) {
    if (!running_ || ownWorkEnded_) return;
    ownWorkEnded_ = true;
    PieceEnded(how);
}

void SequenceNode::AwaitOwnResult() {
    if (result_ != Result::Pending)
        WorkEnded(NodeEnd::Done);
    else
        waitingOwnResult_ = true;
}

void SequenceNode::PieceEnded(NodeEnd how) {
    if (how > worst_) worst_ = how;
    if (--pending_ > 0) return;
    running_ = false;
    NodeListener* listener = listener_;
    listener_ = nullptr;
    const NodeEnd end = worst_;
    if (end == NodeEnd::Done) {
        const uint32_t use = generation_;
        for (size_t i = 0; i < onCompletedEvent_.size() && generation_ == use; ++i) {
            auto fn = onCompletedEvent_[i];
            if (fn) fn();
        }
        if (generation_ == use) Resolve(true);
    }
    if (listener) listener->OnNodeEnded(*this, end);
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
    pending_ = 0;
    running_ = false;
    ownWorkEnded_ = false;
    waitingOwnResult_ = false;
}

}  // namespace MiniAnimation
