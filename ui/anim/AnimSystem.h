#pragma once
// The pool and the driver of the tween engine for one engine run. It lives in the run's
// services (engine::Loop::Services), so it goes with the run: nothing of one run's tweens can
// reach the next. It steps every running animation once per frame in the tween phase
// (engine::FramePhase::Tween, after Update), and runs the deferred returns of killed
// animations and the waits of sequences.
//
// Handles (MiniAnim, Tweening::Tween) find their animation through Find() by pool key and use
// number, so a handle kept past its run, or past its use, resolves to nothing.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Loop.h"
#include "engine/core/Object.h"

namespace MiniAnimation {

class MiniAnimNode;
struct StepRecord;
class MiniAnimate;
class MiniSequence;
class IntervalNode;

class AnimSystem {
public:
    explicit AnimSystem(engine::Loop& loop);
    ~AnimSystem();  // drops everything, without callbacks
    AnimSystem(const AnimSystem&) = delete;
    AnimSystem& operator=(const AnimSystem&) = delete;

    // The system of the current run: Find answers nullptr when it has not been made, Get makes
    // it (nullptr only without a running engine).
    static AnimSystem* Find() {
        engine::Loop* loop = engine::Loop::Current();
        if (loop && loop == cacheLoop_ && loop->RunId() == cacheRun_) return cache_;
        return FindIn(loop);
    }
    static AnimSystem* Get() {
        AnimSystem* found = Find();
        return found ? found : Make();
    }

    // Pool
    MiniAnimNode* Take();  // marked used; its use number is new
    void Recycle(MiniAnimNode* node);
    // The node of a handle, or nullptr once that use ended.
    MiniAnimNode* Resolve(int key, uint64_t use) const;
    const std::vector<MiniAnimNode*>& Nodes() const { return nodes_; }
    int CreatedCount() const { return static_cast<int>(nodes_.size()); }
    int InUseCount() const { return inUse_; }
    int RunningCount() const { return static_cast<int>(active_.size() + starting_.size()); }

    // Driver
    void Activate(MiniAnimNode* node);      // stepped from the next tween phase on (once per use)
    void DeferRecycle(MiniAnimNode* node);  // restored and returned at the next tween phase
    void AddInterval(IntervalNode* node);
    void RemoveInterval(IntervalNode* node);
    void Track(MiniSequence* sequence);  // every sequence of the run, until it is destroyed
    void Untrack(MiniSequence* sequence);
    void AddRunning(MiniSequence* sequence);
    void RemoveRunning(MiniSequence* sequence);
    // Keeps a finished sequence alive until the next tween phase, so nothing dies under its callers.
    void Release(std::shared_ptr<MiniSequence> sequence);

    // Every animation killed (task false), the pool emptied: the quit handling.
    void DestroyPool();

private:
    struct Entry {
        MiniAnimNode* node;
        uint64_t use;  // the use that joined the list; a recycled node's entry is stale
    };
    // A running animation, by pool key: the step reads its record, the node only at the turns
    // of a pass.
    struct Active {
        StepRecord* record;  // the node's record: no block lookup per step
        uint32_t key;  // the pool key, and kSlowNext
        uint32_t use;  // the record's use when it joined; a recycled node's entry is stale
    };
    // In an entry's key: its next step reads the node (a turn of its pass, a start, a
    // timeline), as the walk that wrote the entry saw it. The walk asks for that node's lines a
    // few steps ahead. Keys stay far below it, and a key's slot in its block ignores it.
    static constexpr uint32_t kSlowNext = 1u << 31;

    static MiniAnimNode* NodeOf(const Active& e);
    static constexpr size_t kTurnLookahead = 16;
    static constexpr size_t kRecordLookahead = 48;
    static AnimSystem* FindIn(engine::Loop* loop);
    static AnimSystem* Make();
    void Tick(float scaledDelta, float unscaledDelta);
    // Nothing to step, return or wait on, and the quit listener in place: most frames of a
    // screen at rest.
    bool Idle() const {
        return active_.empty() && deferred_.empty() && intervals_.empty() && released_.empty() &&
               engine::Object::Resolve(quitListener_.Id()) != nullptr;
    }
    void DropAll(bool runEnds);
    void EnsureQuitListener();

    engine::Loop& loop_;
    engine::TaskScope hookOwner_;  // what the tween hook belongs to: lives as long as this
    engine::Connection hook_;
    // Animations are made in blocks, so the driver walks memory in order rather than all over
    // the heap.
    struct NodeBlock;
    std::vector<std::unique_ptr<NodeBlock>> blocks_;
    std::vector<MiniAnimNode*> nodes_;  // every animation made in this run, by key
    std::vector<MiniAnimNode*> free_;                   // back in the pool
    std::vector<Active> active_;                        // stepped each tween phase
    std::vector<Active> starting_;  // activated during the walk: join active_ after it
    bool walking_ = false;
    bool droppedMidWalk_ = false;  // everything went back to the pool during the walk
    std::vector<Entry> deferred_;                       // killed: return at the next tween phase
    std::vector<Entry> deferredRunning_;
    std::vector<IntervalNode*> intervals_;
    std::vector<IntervalNode*> intervalsRunning_;
    std::vector<MiniSequence*> sequences_;  // alive, started or not
    std::vector<MiniSequence*> running_;
    std::vector<std::shared_ptr<MiniSequence>> released_;  // die at the next tween phase
    engine::Ref<MiniAnimate> quitListener_;
    // The last lookup, so handles do not search the services on every call. It names its
    // loop and run, and the system clears it when it goes: it never points at a dead run.
    static inline engine::Loop* cacheLoop_ = nullptr;
    static inline uint64_t cacheRun_ = 0;
    static inline AnimSystem* cache_ = nullptr;
    bool dropping_ = false;
    int inUse_ = 0;
};

}  // namespace MiniAnimation
