/*
 * Implements a tween handle that stores a key and a use number rather than a node pointer. Every
 * call looks the node up afresh through AnimSystem; when that yields null, setters do nothing but
 * still return the handle for chaining, and queries answer false.
 */
#include "ui/anim/MiniAnim.h"

#include "ui/anim/AnimSystem.h"
#include "ui/anim/MiniAnimNode.h"

namespace MiniAnimation {

// A null node gives key -1, which Node() turns away before it looks for the system.
MiniAnim::MiniAnim(MiniAnimNode* node) : key_(node ? node->Key() : -1), use_(node ? node->Use() : 0) {}

// The use number goes along with the key because nodes are pooled: the key alone would not tell
// one use from the next.
MiniAnimNode* MiniAnim::Node() const {
    if (key_ < 0) return nullptr;
    AnimSystem* system = AnimSystem::Find();
    return system ? system->Resolve(key_, use_) : nullptr;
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

// False also when no node is found, so it does not prove that the tween is running.
bool MiniAnim::IsPaused() const {
    auto* n = Node();
    return n && n->IsPaused();
}

bool MiniAnim::KillWithComplete() const {
    auto* n = Node();
    return n && n->KillWithComplete();
}

engine::Task<bool> MiniAnim::Task() const {
    if (auto* n = Node()) return n->Task();
    AnimSystem* system = key_ >= 0 ? AnimSystem::Find() : nullptr;
    // With no node to wait on, the task is ready at once: true only if the node at this key
    // reports that this very use finished. The size test keeps the key inside the node list.
    const bool finished = system && static_cast<size_t>(key_) < system->Nodes().size() &&
                          system->Nodes()[static_cast<size_t>(key_)]->LastUseFinished(use_);
    return engine::Task<bool>::FromResult(finished);
}

}  // namespace MiniAnimation
