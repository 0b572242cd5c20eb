#include "ui/anim/AnimSystem.h"

#include <algorithm>
#include <cstddef>
#include <new>

#include "engine/core/GameObject.h"
#include "engine/core/Loop.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "ui/anim/MiniAnimNode.h"
#include "ui/anim/MiniAnimate.h"
#include "ui/anim/MiniSequence.h"
#include "ui/anim/SequenceNodes.h"

namespace MiniAnimation {

// The step records of a block's animations lie side by side, one cache line each, ahead of the
// animations themselves: stepping streams through the records alone.
struct AnimSystem::NodeBlock {
    static constexpr int kSize = 64;
    NodeBlock() = default;
    NodeBlock(const NodeBlock&) = delete;
    NodeBlock& operator=(const NodeBlock&) = delete;
    ~NodeBlock() {
        for (int i = made; i-- > 0;) At(i)->~MiniAnimNode();
    }
    MiniAnimNode* At(int i) { return std::launder(reinterpret_cast<MiniAnimNode*>(storage)) + i; }
    bool Full() const { return made == kSize; }

    StepRecord records[kSize];
    alignas(MiniAnimNode) unsigned char storage[kSize * sizeof(MiniAnimNode)];
    int made = 0;
};

// The node of an entry, from its record's place in its block: no lookup.
MiniAnimNode* AnimSystem::NodeOf(const Active& e) {
    static_assert((kSlowNext % NodeBlock::kSize) == 0, "the slot of a key ignores the hint bit");
    const uint32_t slot = e.key % NodeBlock::kSize;
    auto* block = reinterpret_cast<NodeBlock*>(reinterpret_cast<char*>(e.record - slot) - offsetof(NodeBlock, records));
    return block->At(static_cast<int>(slot));
}

AnimSystem::AnimSystem(engine::Loop& loop) : loop_(loop) {
    hook_ = loop_.AddHook(engine::FramePhase::Tween, hookOwner_,
                          [this] {
                              if (!Idle()) Tick(engine::Time::DeltaTime(), engine::Time::UnscaledDeltaTime());
                          });
}

AnimSystem::~AnimSystem() {
    DropAll(true);
    hook_.Disconnect();
    if (cache_ == this) {
        cache_ = nullptr;
        cacheLoop_ = nullptr;
        cacheRun_ = 0;
    }
}

AnimSystem* AnimSystem::FindIn(engine::Loop* loop) {
    if (!loop) return nullptr;
    AnimSystem* found = loop->Services().Find<AnimSystem>();
    if (found) {
        cacheLoop_ = loop;
        cacheRun_ = loop->RunId();
        cache_ = found;
    }
    return found;
}

AnimSystem* AnimSystem::Make() {
    engine::Loop* loop = engine::Loop::Current();
    if (!loop) return nullptr;
    AnimSystem& made = loop->Services().GetOrCreate<AnimSystem>([loop] { return std::make_unique<AnimSystem>(*loop); });
    made.EnsureQuitListener();
    return &made;
}

// --- pool -------------------------------------------------------------------------------------

MiniAnimNode* AnimSystem::Take() {
    MiniAnimNode* node;
    if (!free_.empty()) {
        node = free_.back();
        free_.pop_back();
    } else {
        if (blocks_.empty() || blocks_.back()->Full()) blocks_.push_back(std::make_unique<NodeBlock>());
        NodeBlock& block = *blocks_.back();
        node = new (block.At(block.made)) MiniAnimNode(*this, static_cast<int>(nodes_.size()), block.records[block.made]);
        ++block.made;
        nodes_.push_back(node);
    }
    node->MarkUsed();
    ++inUse_;
    return node;
}

void AnimSystem::Recycle(MiniAnimNode* node) {
    if (!node->IsUsed()) return;
    node->MarkUnused();
    node->Reset();
    --inUse_;
    free_.push_back(node);
}

MiniAnimNode* AnimSystem::Resolve(int key, uint64_t use) const {
    if (key < 0 || static_cast<size_t>(key) >= nodes_.size()) return nullptr;
    MiniAnimNode* node = nodes_[static_cast<size_t>(key)];
    return node->IsUsed() && node->Use() == use ? node : nullptr;
}

// --- driver -----------------------------------------------------------------------------------

void AnimSystem::Activate(MiniAnimNode* node) {
    if (node->IsListed()) return;
    node->SetListed(true);
    // Its first step reads the start through the node.
    const Active entry{&node->Record(), static_cast<uint32_t>(node->Key()) | kSlowNext, node->Record().use};
    (walking_ ? starting_ : active_).push_back(entry);
}

void AnimSystem::DeferRecycle(MiniAnimNode* node) {
    if (dropping_) return;
    deferred_.push_back(Entry{node, node->Use()});
}

void AnimSystem::AddInterval(IntervalNode* node) {
    if (node->IsListed()) return;
    node->SetListed(true);
    intervals_.push_back(node);
}

void AnimSystem::RemoveInterval(IntervalNode* node) {
    auto it = std::find(intervals_.begin(), intervals_.end(), node);
    if (it != intervals_.end()) intervals_.erase(it);
    node->SetListed(false);
}

void AnimSystem::Track(MiniSequence* sequence) { sequences_.push_back(sequence); }

void AnimSystem::Untrack(MiniSequence* sequence) {
    auto it = std::find(sequences_.begin(), sequences_.end(), sequence);
    if (it != sequences_.end()) sequences_.erase(it);
}

void AnimSystem::AddRunning(MiniSequence* sequence) { running_.push_back(sequence); }

void AnimSystem::RemoveRunning(MiniSequence* sequence) {
    auto it = std::find(running_.begin(), running_.end(), sequence);
    if (it != running_.end()) running_.erase(it);
}

void AnimSystem::Release(std::shared_ptr<MiniSequence> sequence) { released_.push_back(std::move(sequence)); }

void AnimSystem::Tick(float scaledDelta, float unscaledDelta) {
    EnsureQuitListener();  // once made, again only if something destroyed it
    // Finished waits leave the list before released sequences (their owners) are destroyed.
    if (!intervals_.empty())
        std::erase_if(intervals_, [](IntervalNode* node) {
            if (node->IsWaiting()) return false;
            node->SetListed(false);
            return true;
        });
    released_.clear();

    // Kills of the last frame: restore, then back to the pool. The restore runs first so a
    // setter that starts an animation cannot be handed this very object mid-call.
    deferredRunning_.swap(deferred_);
    for (const Entry& e : deferredRunning_) {
        if (e.node->Use() != e.use || !e.node->IsUsed()) continue;
        e.node->RestoreAfterKill();
        if (e.node->Use() == e.use) Recycle(e.node);
    }
    deferredRunning_.clear();

    // One step each. Animations started during the walk wait in starting_ for the next tween
    // phase, so the list does not move under the walk.
    walking_ = true;
    Active* const begin = active_.data();
    Active* const end = begin + active_.size();
    Active* write = begin;
    // What a slow step (or a failed setter) says of its entry.
    auto settle = [&](const Active* read, MiniAnimNode* node, MiniAnimNode::StepResult result) {
        StepRecord& record = *read->record;
        switch (result) {
            case MiniAnimNode::StepResult::Keep: {
                const bool slowNext = !(record.timer <= record.duration) || record.state != StepRecord::kRunning ||
                                      record.Has(StepRecord::kTimeline);
                const uint32_t key = read->key & ~kSlowNext;
                *write++ = Active{read->record, slowNext ? key | kSlowNext : key, read->use};
                break;
            }
            case MiniAnimNode::StepResult::Drop:
                if (record.use == read->use) node->SetListed(false);
                break;
            case MiniAnimNode::StepResult::Recycle:
                Recycle(node);
                break;
        }
    };
    auto step = [&](const Active* read) __attribute__((always_inline)) {
        StepRecord& record = *read->record;
        float blend;
        const MiniAnimNode::FastResult fast =
            MiniAnimNode::FastAdvance(record, read->use, scaledDelta, unscaledDelta, blend);
        if (fast <= MiniAnimNode::FastResult::Ended) [[likely]] {
            // Kept before the setter runs: nothing of the walk lives across the call.
            if (write != read) *write = *read;
            if (fast == MiniAnimNode::FastResult::Ended) [[unlikely]]
                write->key |= kSlowNext;
            else if (write->key & kSlowNext) [[unlikely]]
                write->key &= ~kSlowNext;
            ++write;
            bool threw = false;
            try {
                record.Blend(blend);
            } catch (...) {
                threw = true;
            }
            if (threw) [[unlikely]] {
                --write;  // the failed animation leaves the list
                MiniAnimNode* node = NodeOf(*read);
                settle(read, node, node->SetterFailed());
            }
            return;
        }
        if (fast == MiniAnimNode::FastResult::Stale) return;  // that use ended; the node may serve another
        MiniAnimNode* node = NodeOf(*read);
        settle(read, node, node->Step(scaledDelta, unscaledDelta));
    };
    const Active* read = begin;
    // Ahead of the walk: the records (a block's lie in one page, the next block's far off),
    // and the lines of a node whose turn is near.
    for (; read + kRecordLookahead < end; ++read) {
        __builtin_prefetch(read[kRecordLookahead].record);
        if (read[kTurnLookahead].key & kSlowNext) {
            const char* node = reinterpret_cast<const char*>(NodeOf(read[kTurnLookahead]));
            for (int line = 0; line < MiniAnimNode::kTurnLines; ++line) __builtin_prefetch(node + 64 * line);
        }
        step(read);
    }
    for (; read < end; ++read) step(read);
    walking_ = false;
    active_.erase(active_.begin() + (write - begin), active_.end());
    active_.insert(active_.end(), starting_.begin(), starting_.end());
    starting_.clear();
    if (droppedMidWalk_) {
        // Those kept before the pool emptied are stale now.
        droppedMidWalk_ = false;
        std::erase_if(active_, [](const Active& e) { return e.record->use != e.use; });
    }

    // Waits of sequences, by game time.
    if (!intervals_.empty()) {
        const double now = engine::Time::TimeSinceStart();
        // Nodes stay alive through the walk: their sequences are released, not destroyed.
        intervalsRunning_.assign(intervals_.begin(), intervals_.end());
        for (IntervalNode* node : intervalsRunning_)
            if (node->IsWaiting() && node->IsDue(now)) node->Finish();
        intervalsRunning_.clear();
    }
}

void AnimSystem::DestroyPool() {
    // Sequences first, so their awaiters hear false rather than nothing.
    std::vector<MiniSequence*> sequences = sequences_;
    for (MiniSequence* sequence : sequences)
        if (std::find(sequences_.begin(), sequences_.end(), sequence) != sequences_.end()) sequence->Kill();
    for (size_t i = 0; i < nodes_.size(); ++i) nodes_[i]->Kill(false);
    DropAll(false);
}

void AnimSystem::DropAll(bool runEnds) {
    if (dropping_) return;
    dropping_ = true;
    for (MiniAnimNode* node : nodes_)
        if (node->IsUsed()) Recycle(node);
    // Mid-walk the walk owns the list: every entry is stale now, and the walk drops them.
    if (walking_)
        droppedMidWalk_ = true;
    else
        active_.clear();
    starting_.clear();
    deferred_.clear();
    for (IntervalNode* node : intervals_) {
        node->Abandon();
        node->SetListed(false);
    }
    intervals_.clear();
    // Every sequence forgets the pool: a sequence kept past it does nothing. Their references
    // to themselves die at the next tween phase (a quit may come from one of their callbacks),
    // or now when the run ends.
    std::vector<MiniSequence*> sequences;
    sequences.swap(sequences_);
    for (MiniSequence* sequence : sequences)
        if (auto self = sequence->Abandon()) released_.push_back(std::move(self));
    running_.clear();
    std::vector<std::shared_ptr<MiniSequence>> released;
    if (runEnds) released.swap(released_);
    released.clear();
    dropping_ = false;
}

void AnimSystem::EnsureQuitListener() {
    if (quitListener_) return;
    if (!engine::World::Current()) return;  // the world is going: there is no quit to hear
    engine::GameObject* object = engine::GameObject::Create("MiniAnimate");
    engine::DontDestroyOnLoad(object);
    quitListener_ = object->AddComponent<MiniAnimate>();
}

}  // namespace MiniAnimation
