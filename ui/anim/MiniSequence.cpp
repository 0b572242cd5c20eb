#include "ui/anim/MiniSequence.h"

#include "engine/base/Log.h"
#include "ui/anim/AnimSystem.h"
#include "ui/anim/MiniAnimNode.h"
#include "ui/anim/SequenceNodes.h"

namespace MiniAnimation {

MiniSequence::MiniSequence(PassKey, AnimSystem* system, const engine::Owner& owner)
    : system_(system), owner_(owner) {
    if (system_) system_->Track(this);
}

MiniSequence::~MiniSequence() {
    if (!system_) return;  // abandoned with its run: its nodes are gone
    system_->Untrack(this);
    if (started_ || isKilled_) return;
    // Never ran: its animations wait paused and would never return to the pool.
    for (const NodeRef& ref : allNodes_)
        if (SequenceNode* node = ref.Get()) node->Kill(false);
}

template <class N>
NodeRef MiniSequence::Own(std::shared_ptr<N> node) {
    NodeRef ref(node.get());
    owned_.push_back(std::move(node));
    return ref;
}

void MiniSequence::AddStep(NodeRef ref) {
    nodesQueue_.Enqueue(ref);
    allNodes_.push_back(ref);
}

MiniSequence& MiniSequence::Append(MiniAnim miniAnim) {
    MiniAnimNode* node = miniAnim.Node();
    if (!node) {
        engine::Log::Warning("MiniSequence: Append of an animation that has already ended; skipped");
        return *this;
    }
    node->Pause();
    AddStep(NodeRef(node));
    return *this;
}

MiniSequence& MiniSequence::Join(MiniAnim miniAnim) {
    MiniAnimNode* node = miniAnim.Node();
    if (!node) {
        engine::Log::Warning("MiniSequence: Join of an animation that has already ended; skipped");
        return *this;
    }
    node->Pause();
    NodeRef tail = nodesQueue_.Tail();
    if (SequenceNode* step = tail.Get())
        step->AddSubChildren(NodeRef(node));
    else
        AddStep(NodeRef(node));
    return *this;
}

MiniSequence& MiniSequence::AppendAction(std::function<void()> action) {
    auto node = std::make_shared<ActionNode>(std::move(action));
    node->Pause();
    AddStep(Own(std::move(node)));
    return *this;
}

MiniSequence& MiniSequence::AppendTaskFunc(TaskFunc func) {
    auto node = std::make_shared<TaskFuncNode>(std::move(func));
    node->SetSelf(node);
    node->Pause();
    AddStep(Own(std::move(node)));
    return *this;
}

MiniSequence& MiniSequence::AppendInterval(float interval) {
    auto node = std::make_shared<IntervalNode>(system_, interval);
    node->Pause();
    AddStep(Own(std::move(node)));
    return *this;
}

engine::Connection MiniSequence::OnCompleted(const engine::Owner& owner, std::function<void()> fn) {
    return onCompleted_.Connect(owner, std::move(fn));
}

engine::Task<bool> MiniSequence::Task() {
    if (!tcs_) {
        tcs_.emplace();
        if (result_) tcs_->TrySetResult(*result_);
    }
    return tcs_->GetTask();
}

void MiniSequence::Excute() {
    if (started_) return;
    ExcuteNext();
}

void MiniSequence::ExcuteNext() {
    if (isKilled_ || finished_) return;
    if (!owner_.IsAlive()) {
        // Nothing of a dead owner's runs: its actions and functions may reach it.
        Kill();
        return;
    }
    if (!started_) {
        started_ = true;
        // Without a run nothing would ever release it: only its steps that end at once run.
        if (system_) {
            keepAlive_ = shared_from_this();
            system_->AddRunning(this);
        }
    }
    // Steps whose animation is already gone have nothing left to run.
    while (!nodesQueue_.isEmpty()) {
        NodeRef ref = nodesQueue_.Dequeue();
        SequenceNode* head = ref.Get();
        if (!head) continue;
        // The joined nodes first, in the order joined, then the step's own node.
        stepHead_ = ref;
        stepPieces_.clear();
        for (const NodeRef& child : head->Children())
            if (child.Get()) stepPieces_.push_back(child);
        const bool joined = !stepPieces_.empty();
        stepJoined_ = joined;
        stepPieces_.push_back(ref);
        stepPending_ = static_cast<int>(stepPieces_.size());
        stepWorst_ = NodeEnd::Done;
        // The last Excute may end the step and start the next one: nothing of this step is
        // touched after it.
        const size_t count = stepPieces_.size();
        for (size_t i = 0; i < count; ++i) {
            SequenceNode* piece = stepPieces_[i].Get();
            const bool isHead = i + 1 == count;
            if (piece)
                piece->Excute(this, !(isHead && joined));
            else
                OnNodeEnded(*head, NodeEnd::Done);
            if (isKilled_ || finished_) return;
        }
        return;
    }
    Finish(true);
}

void MiniSequence::OnNodeEnded(SequenceNode& node, NodeEnd how) {
    (void)node;
    if (isKilled_ || finished_) return;
    if (how > stepWorst_) stepWorst_ = how;
    if (--stepPending_ > 0) return;
    StepEnded();
}

void MiniSequence::StepEnded() {
    if (stepWorst_ != NodeEnd::Done) {
        // A failure was logged by its node; a step stopped from outside ends the run quietly.
        Finish(false);
        return;
    }
    SequenceNode* head = stepHead_.Get();
    if (head && stepJoined_) head->FinishRun();
    if (isKilled_ || finished_) return;
    ExcuteNext();
}

void MiniSequence::Kill() {
    if (isKilled_) return;
    isKilled_ = true;
    for (size_t i = 0; i < allNodes_.size(); ++i) {
        if (SequenceNode* node = allNodes_[i].Get()) {
            node->Kill(false);
            node->ClearSubChildren();
        }
    }
    Finish(false);
}

void MiniSequence::Finish(bool result) {
    if (finished_) return;
    finished_ = true;
    if (result) onCompleted_.CallAll([] { return true; });
    result_ = result;
    if (tcs_) tcs_->TrySetResult(result);
    if (started_ && system_) system_->RemoveRunning(this);
    // Released, not dropped: the callers of Finish may still be on the stack.
    if (keepAlive_ && system_) system_->Release(std::move(keepAlive_));
}

std::shared_ptr<MiniSequence> MiniSequence::Abandon() {
    finished_ = true;
    isKilled_ = true;
    for (auto& node : owned_)
        if (auto* interval = dynamic_cast<IntervalNode*>(node.get())) interval->Abandon();
    // The pooled nodes go with the run: forget every reference to them.
    while (!nodesQueue_.isEmpty()) nodesQueue_.Dequeue();
    allNodes_.clear();
    stepPieces_.clear();
    stepHead_ = {};
    onCompleted_.Reset();
    system_ = nullptr;
    return std::move(keepAlive_);
}

}  // namespace MiniAnimation
