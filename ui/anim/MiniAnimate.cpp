/*
 * Forwards the tween facade's calls to the run's AnimSystem. When Find yields no system, the
 * figures read 0 and DestroyPool does nothing; quitting takes the same path as DestroyPool.
 */
#include "ui/anim/MiniAnimate.h"

#include "ui/anim/AnimSystem.h"
#include "ui/anim/MiniSequence.h"

namespace MiniAnimation {

MiniAnim MiniAnimate::GetMiniAnim(const engine::Owner& owner) { return MiniAnim(Take(owner)); }

// Never null: without a system the sequence still exists, but nothing keeps it alive while it
// runs.
std::shared_ptr<MiniSequence> MiniAnimate::Sequence(const engine::Owner& owner) {
    return std::make_shared<MiniSequence>(MiniSequence::PassKey{}, AnimSystem::Get(), owner);
}

int MiniAnimate::CreatedCount() {
    AnimSystem* s = AnimSystem::Find();
    return s ? s->CreatedCount() : 0;
}
int MiniAnimate::InUseCount() {
    AnimSystem* s = AnimSystem::Find();
    return s ? s->InUseCount() : 0;
}
int MiniAnimate::RunningCount() {
    AnimSystem* s = AnimSystem::Find();
    return s ? s->RunningCount() : 0;
}

void MiniAnimate::DestroyPool() {
    if (AnimSystem* s = AnimSystem::Find()) s->DestroyPool();
}

void MiniAnimate::OnApplicationQuit() { DestroyPool(); }

}  // namespace MiniAnimation
