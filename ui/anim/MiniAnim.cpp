#include "ui/anim/MiniAnim.h"

#include "ui/anim/MiniAnimNode.h"

namespace MiniAnimation {

MiniAnimNode* MiniAnim::Node() const {
    return node_ && node_->IsUsed() && node_->Generation() == generation_ ? node_ : nullptr;
}

NodeRef MiniAnim::AsNodeRef() const { return NodeRef(Node()); }

MiniAnim MiniAnim::SetCurve(MiniCurve curve) const {
    if (auto* n = Node()) n->SetCurve(curve);
    return *this;
}

MiniAnim MiniAnim::SetCurve(const engine::AnimationCurve& curve) const {
    if (auto* n = Node()) n->SetCurve(curve);
    return *this;
}

MiniAnim MiniAnim::SetLoops(int loopTime, LoopType loopType) const {
    if (auto* n = Node()) n->SetLoops(loopTime, loopType);
    return *this;
}

MiniAnim MiniAnim::RegisterCompleted(std::function<void()> action) const {
    if (auto* n = Node()) n->RegisterCompleted(std::move(action));
    return *this;
}

MiniAnim MiniAnim::SetUnscaledTime(bool unscaled) const {
    if (auto* n = Node()) n->SetUnscaledTime(unscaled);
    return *this;
}

MiniAnim MiniAnim::Complete() const {
    if (auto* n = Node()) n->Complete();
    return *this;
}

MiniAnim MiniAnim::Pause() const {
    if (auto* n = Node()) n->Pause();
    return *this;
}

MiniAnim MiniAnim::Resume() const {
    if (auto* n = Node()) n->Resume();
    return *this;
}

void MiniAnim::Kill(bool complete) const {
    if (auto* n = Node()) n->Kill(complete);
}

bool MiniAnim::IsPaused() const {
    auto* n = Node();
    return n && n->IsPaused();
}

bool MiniAnim::KillWithComplete() const {
    auto* n = Node();
    return n && n->KillWithComplete();
}

int MiniAnim::Key() const { return node_ ? node_->Key() : -1; }

engine::Task<bool> MiniAnim::Task() const {
    if (auto* n = Node()) return n->Task();
    return engine::Task<bool>::FromResult(node_ && node_->LastUseFinished(generation_));
}

}  // namespace MiniAnimation
