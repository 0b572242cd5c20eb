#include "ui/anim/MiniAnimate.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/base/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "ui/anim/MiniSequence.h"
#include "ui/anim/SequenceNodes.h"

namespace MiniAnimation {
namespace {

struct Entry {
    MiniAnimNode* node;
    uint32_t generation;  // the use that joined the list; a recycled node's entry is stale
};

// Everything the engine keeps between frames. The pool lives for the run and is shared by the
// engines a test run makes one after another; memory of an animation is never released, so a
// handle can always check its generation.
struct System {
    std::vector<std::unique_ptr<MiniAnimNode>> nodes;  // every animation ever made, by key
    std::vector<MiniAnimNode*> free;                   // back in the pool
    std::vector<Entry> active;                         // stepped each update
    std::vector<Entry> deferred;                       // killed: return at the next update
    std::vector<Entry> deferredRunning;
    std::vector<IntervalNode*> intervals;
    std::vector<IntervalNode*> intervalsRunning;
    std::vector<MiniSequence*> running;
    std::vector<std::shared_ptr<MiniSequence>> released;  // die at the next update
    std::vector<void (*)()> dropListeners;
    engine::Ref<MiniAnimate> driver;
    MiniAnimate* driverObject = nullptr;
    bool hadDriver = false;
    bool dropping = false;
    int inUse = 0;
};

System& Sys() {
    static System* system = new System();  // outlives static destruction order
    return *system;
}

}  // namespace

// --- animations -------------------------------------------------------------------------------

MiniAnim MiniAnimate::GetMiniAnim() {
    EnsureDriver();
    System& s = Sys();
    MiniAnimNode* node;
    if (!s.free.empty()) {
        node = s.free.back();
        s.free.pop_back();
    } else {
        s.nodes.push_back(std::make_unique<MiniAnimNode>(static_cast<int>(s.nodes.size())));
        node = s.nodes.back().get();
    }
    node->MarkUsed();
    ++s.inUse;
    return MiniAnim(node, node->Generation());
}

std::shared_ptr<MiniSequence> MiniAnimate::Sequence() {
    EnsureDriver();
    return std::make_shared<MiniSequence>(MiniSequence::PassKey{});
}

int MiniAnimate::CreatedCount() { return static_cast<int>(Sys().nodes.size()); }
int MiniAnimate::InUseCount() { return Sys().inUse; }
int MiniAnimate::RunningCount() { return static_cast<int>(Sys().active.size()); }

void MiniAnimate::AddDropListener(void (*listener)()) {
    auto& list = Sys().dropListeners;
    if (std::find(list.begin(), list.end(), listener) == list.end()) list.push_back(listener);
}

void MiniAnimate::Activate(MiniAnimNode* node) { Sys().active.push_back(Entry{node, node->Generation()}); }

void MiniAnimate::DeferRecycle(MiniAnimNode* node) {
    System& s = Sys();
    if (s.dropping) return;
    s.deferred.push_back(Entry{node, node->Generation()});
}

void MiniAnimate::Recycle(MiniAnimNode* node) {
    if (!node->IsUsed()) return;
    node->MarkUnused();
    node->Reset();
    System& s = Sys();
    --s.inUse;
    s.free.push_back(node);
}

// --- sequences --------------------------------------------------------------------------------

void MiniAnimate::AddInterval(IntervalNode* node) {
    if (node->IsListed()) return;
    node->SetListed(true);
    Sys().intervals.push_back(node);
}

void MiniAnimate::RemoveInterval(IntervalNode* node) {
    auto& list = Sys().intervals;
    auto it = std::find(list.begin(), list.end(), node);
    if (it != list.end()) list.erase(it);
    node->SetListed(false);
}

void MiniAnimate::AddRunning(MiniSequence* sequence) { Sys().running.push_back(sequence); }

void MiniAnimate::RemoveRunning(MiniSequence* sequence) {
    auto& list = Sys().running;
    auto it = std::find(list.begin(), list.end(), sequence);
    if (it != list.end()) list.erase(it);
}

void MiniAnimate::Release(std::shared_ptr<MiniSequence> sequence) {
    Sys().released.push_back(std::move(sequence));
}

// --- driver -----------------------------------------------------------------------------------

void MiniAnimate::EnsureDriver() {
    System& s = Sys();
    if (s.driver) return;
    if (!engine::World::Current()) return;  // no engine: animations wait for none
    // The previous driver went with its engine without its OnDestroy (made while the engine
    // was being torn down): what it ran belonged there.
    if (s.hadDriver) DropAll();
    engine::GameObject* object = engine::GameObject::Create("MiniAnimate");
    engine::DontDestroyOnLoad(object);
    MiniAnimate* driver = object->AddComponent<MiniAnimate>();
    s.driver = engine::Ref<MiniAnimate>(driver);
    s.driverObject = driver;
    s.hadDriver = true;
}

void MiniAnimate::Update() {
    if (Sys().driverObject != this) return;
    Tick(engine::Time::DeltaTime(), engine::Time::UnscaledDeltaTime());
}

void MiniAnimate::Tick(float scaledDelta, float unscaledDelta) {
    System& s = Sys();
    // Finished waits leave the list before released sequences (their owners) are destroyed.
    if (!s.intervals.empty())
        std::erase_if(s.intervals, [](IntervalNode* node) {
            if (node->IsWaiting()) return false;
            node->SetListed(false);
            return true;
        });
    s.released.clear();

    // Kills of the last frame: restore, then back to the pool. The restore runs first so a
    // setter that starts an animation cannot be handed this very object mid-call.
    s.deferredRunning.swap(s.deferred);
    for (const Entry& e : s.deferredRunning) {
        if (e.node->Generation() != e.generation || !e.node->IsUsed()) continue;
        e.node->RestoreAfterKill();
        if (e.node->Generation() == e.generation) Recycle(e.node);
    }
    s.deferredRunning.clear();

    // One step each. Animations started during the walk wait for the next update.
    const size_t count = s.active.size();
    size_t kept = 0;
    for (size_t i = 0; i < count; ++i) {
        const Entry e = s.active[i];
        if (e.node->Generation() != e.generation) continue;
        switch (e.node->Step(scaledDelta, unscaledDelta)) {
            case MiniAnimNode::StepResult::Keep:
                s.active[kept++] = e;
                break;
            case MiniAnimNode::StepResult::Drop:
                break;
            case MiniAnimNode::StepResult::Recycle:
                Recycle(e.node);
                break;
        }
    }
    for (size_t i = count; i < s.active.size(); ++i) s.active[kept++] = s.active[i];
    s.active.resize(kept);

    // Waits of sequences, by game time.
    if (!s.intervals.empty()) {
        const double now = engine::Time::TimeSinceStart();
        // Nodes stay alive through the walk: their sequences are released, not destroyed.
        s.intervalsRunning.assign(s.intervals.begin(), s.intervals.end());
        for (IntervalNode* node : s.intervalsRunning)
            if (node->IsWaiting() && node->IsDue(now)) node->Finish();
        s.intervalsRunning.clear();
    }
}

void MiniAnimate::DestroyPool() {
    System& s = Sys();
    for (size_t i = 0; i < s.nodes.size(); ++i) s.nodes[i]->Kill(false);
    DropAll();
}

void MiniAnimate::DropAll() {
    System& s = Sys();
    if (s.dropping) return;
    s.dropping = true;
    for (auto& node : s.nodes)
        if (node->IsUsed()) Recycle(node.get());
    s.active.clear();
    s.deferred.clear();
    for (IntervalNode* node : s.intervals) {
        node->Abandon();
        node->SetListed(false);
    }
    s.intervals.clear();
    std::vector<std::shared_ptr<MiniSequence>> abandoned;
    for (MiniSequence* sequence : s.running) abandoned.push_back(sequence->Abandon());
    s.running.clear();
    std::vector<std::shared_ptr<MiniSequence>> released;
    released.swap(s.released);
    for (auto listener : s.dropListeners) listener();
    abandoned.clear();
    released.clear();
    s.dropping = false;
}

void MiniAnimate::OnApplicationQuit() {
    if (Sys().driverObject != this) return;
    DestroyPool();
}

void MiniAnimate::OnDestroy() {
    System& s = Sys();
    if (s.driverObject != this) return;
    DropAll();
    s.driverObject = nullptr;
    s.driver.Reset();
    s.hadDriver = false;  // nothing left for the next engine's driver to drop
}

}  // namespace MiniAnimation
