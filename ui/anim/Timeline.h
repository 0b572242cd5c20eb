#pragma once
// Timeline playback of a pooled animation, for the tweening facade (Tweening.h). The node's
// pass holds the value (getter, setter, lerp, start and end), its curve the ease, its owner
// the target, its callbacks and task the completion; this adds a position on a timeline of
// loops, played forwards or backwards, and sequences that place other timelines and callbacks
// at positions of their own.
//
// A root timeline is stepped by the tween system once per frame while it plays: the first
// step reads the start values (position 0), each later one moves the position by the frame
// time; it completes in the step in which the position reaches its duration. Nested timelines
// are moved by their sequence. A timeline that is killed resolves its task at once and goes
// back to the pool at the next tween phase.
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/Connection.h"
#include "engine/core/Object.h"
#include "ui/anim/MiniAnimNode.h"
#include "ui/anim/SequenceNode.h"

namespace MiniAnimation {

class Timeline {
public:
    enum class Kind { Tweener, Sequence };
    enum class LoopKind { Restart, Yoyo };

    explicit Timeline(MiniAnimNode& node) : node_(node) {}

    // A new use: the defaults, then playing.
    void Begin(Kind kind, float duration);

    // State
    bool IsKilled() const { return killed_; }
    bool IsNested() const { return static_cast<bool>(parent_); }
    bool IsPlaying() const;  // a nested one plays while its sequence does
    bool IsComplete() const { return completed_; }
    double Elapsed() const { return elapsed_; }
    double LoopDuration() const;
    double FullDuration() const;  // infinite for endless loops
    int EffectiveLoops() const;   // -1 forever

    // Settings
    void SetLoops(int loops, LoopKind loopType);
    void SetAutoKill(bool autoKill) { autoKill_ = autoKill; }
    // Plays from the given value to the current one; the value jumps to the start at once.
    void From(bool relative);
    [[nodiscard]] engine::Connection OnUpdate(const engine::Owner& owner, std::function<void()> action) {
        return onUpdate_.Connect(owner, std::move(action));
    }

    // Control (roots only: a nested timeline follows its sequence)
    void Play();
    void Pause();
    void PlayDirection(int direction);  // +1 forwards, -1 backwards
    void Restart();
    void Complete();
    void Kill(bool complete);
    // Ends where it stands with the task false, nested ones too (the quit handling).
    void Abort() { Release(false); }

    // Sequences: positions are seconds on the sequence's timeline
    void Insert(double at, MiniAnimNode* child);
    void AppendAfter(MiniAnimNode* child) { Insert(LoopDuration(), child); }
    void JoinLast(MiniAnimNode* child) { Insert(lastTweenAt_, child); }
    void AppendInterval(double interval);
    // A callback passed forwards at `at`; `moveCursor` makes later appends go after it.
    void AddCallback(double at, std::function<void()> callback, bool moveCursor);
    // Its target, or a nested timeline's, is `id`.
    bool Matches(engine::ObjectId id) const;

    // Driver side: the node's step in timeline mode.
    MiniAnimNode::StepResult Step(float scaledDelta, float unscaledDelta);
    void OwnerGone();
    void Reset();

private:
    struct Item {
        NodeRef child;  // the nested timeline's node (empty once it has gone)
        double at = 0;
        std::function<void()> callback;
        bool nested = false;  // a timeline, not a callback
    };

    static Timeline* TimelineOf(const NodeRef& ref);
    // This use still goes on (no callback has ended it).
    bool Going(uint64_t use) const;
    Timeline* Root();

    struct Pos {
        int loop;
        double raw;  // 0..D inside the loop, before yoyo mirroring
    };
    Pos PosAt(double e, double d) const;
    double Mirror(int loop, double raw, double d) const;
    float Fraction(double local, double d) const;
    double Eased(double local, double d) const;

    void GotoElapsed(double e, bool forward);
    void ApplyLocal(double local);
    void Advance(double delta);
    void ReachedEnd();
    void FireComplete();
    void StartPlaying();
    bool Adopt(MiniAnimNode* child);
    void Place(Item item);
    void Release(bool asResult);
    // A getter or setter failed: the whole timeline ends with one warning.
    void TargetFailed();

    MiniAnimNode& node_;
    Kind kind_ = Kind::Tweener;
    float duration_ = 0;
    int loops_ = 1;
    LoopKind loopType_ = LoopKind::Restart;
    bool autoKill_ = true;
    double elapsed_ = 0;  // position on the timeline over all loops
    int dir_ = 1;         // +1 forwards, -1 backwards
    bool playing_ = false;
    bool completed_ = false;
    bool startedUp_ = false;  // start values read
    bool firstStep_ = true;   // the first step reads the start, it does not move
    bool killed_ = false;
    engine::OwnedCallback<void()> onUpdate_;
    NodeRef parent_;  // the sequence this timeline is nested in
    // Sequences
    std::vector<Item> items_;   // by position, stable
    double cursor_ = 0;         // where the next Append goes
    double lastTweenAt_ = 0;    // where a Join goes
    double appliedLocal_ = -1;  // the local time last shown
    int curLoop_ = 0;
};

}  // namespace MiniAnimation
