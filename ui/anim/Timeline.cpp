/*
 * Moves a tween or a sequence along its timeline and shows the value for each position. Step feeds
 * the frame time to Advance, which clamps the new position and passes it to GotoElapsed; that
 * blends a tween's pass directly, while a sequence goes through ApplyLocal, which moves the nested
 * timelines and fires callbacks. User code can end the timeline in the middle of this, so methods
 * save the node's use number first and check Going before they touch state again. Endings meet in
 * Release, which also ends the nested timelines.
 */
#include "ui/anim/Timeline.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/base/Log.h"
#include "ui/anim/AnimSystem.h"

namespace MiniAnimation {
namespace {
constexpr double kInfinity = std::numeric_limits<double>::infinity();
constexpr const char* kTargetGone = "Tween: target destroyed, tween killed";
}  // namespace

void Timeline::Begin(Kind kind, float duration) {
    // The node is pooled, so settings and items of its previous use must go before the new kind
    // and duration are stored.
    Reset();
    kind_ = kind;
    duration_ = duration;
    playing_ = true;
    node_.SetCurve(kind == Kind::Sequence ? MiniCurve::Linear : MiniCurve::OutQuad);
    node_.System().Activate(&node_);
}

void Timeline::Reset() {
    kind_ = Kind::Tweener;
    duration_ = 0;
    loops_ = 1;
    loopType_ = LoopKind::Restart;
    autoKill_ = true;
    elapsed_ = 0;
    dir_ = 1;
    playing_ = false;
    completed_ = false;
    startedUp_ = false;
    firstStep_ = true;
    killed_ = false;
    onUpdate_.Reset();
    parent_ = {};
    items_.clear();
    cursor_ = 0;
    lastTweenAt_ = 0;
    // Below position 0, so that a callback placed at 0 counts as passed by the first forward pass.
    appliedLocal_ = -1;
    curLoop_ = 0;
}

// Gives null when the node is gone, no longer in use or killed, so callers treat these cases alike
// and skip the item.
Timeline* Timeline::TimelineOf(const NodeRef& ref) {
    // Items and parents only ever name pooled animations.
    auto* node = static_cast<MiniAnimNode*>(ref.Get());
    if (!node || !node->IsUsed()) return nullptr;
    Timeline* t = node->GetTimeline();
    return t && !t->killed_ ? t : nullptr;
}

// Compares a use number saved earlier with the current one, so a node that was recycled for
// another animation is not mistaken for this one.
bool Timeline::Going(uint64_t use) const { return node_.Use() == use && !killed_; }

Timeline* Timeline::Root() {
    Timeline* root = this;
    while (Timeline* up = TimelineOf(root->parent_)) root = up;
    return root;
}

bool Timeline::IsPlaying() const {
    if (playing_) return true;
    Timeline* parent = TimelineOf(parent_);
    return parent && parent->playing_;
}

// --- timeline ---------------------------------------------------------------------------------

int Timeline::EffectiveLoops() const {
    // An endless timeline counts as one loop while nested, which keeps the length of the sequence
    // around it finite.
    if (loops_ < 0) return IsNested() ? 1 : -1;
    return loops_ < 1 ? 1 : loops_;
}

double Timeline::LoopDuration() const {
    if (kind_ == Kind::Tweener) return duration_ > 0 ? duration_ : 0;
    // Child lengths are read afresh, so a change made after insertion counts. With the cursor at 2
    // and a child of 1 second placed at 1.5, the loop lasts 2.5.
    double d = cursor_;
    for (const Item& it : items_)
        if (it.nested)
            if (Timeline* c = TimelineOf(it.child)) d = std::max(d, it.at + c->FullDuration());
    return d;
}

double Timeline::FullDuration() const {
    const int n = EffectiveLoops();
    return n < 0 ? kInfinity : LoopDuration() * n;
}

// Needs d above 0. With three loops of 1 second, 2.5 gives loop 2 at 0.5, and 3 gives loop 2 at 1
// rather than a fourth loop at 0.
Timeline::Pos Timeline::PosAt(double e, double d) const {
    const int n = EffectiveLoops();
    if (n > 0 && e >= d * n) return {n - 1, d};
    const int loop = static_cast<int>(std::floor(e / d));
    return {loop, std::clamp(e - loop * d, 0.0, d)};
}

double Timeline::Mirror(int loop, double raw, double d) const {
    // Odd yoyo loops run back: 0.25 into loop 1 of a 1-second loop shows 0.75.
    return loopType_ == LoopKind::Yoyo && (loop % 2) != 0 ? d - raw : raw;
}

float Timeline::Fraction(double local, double d) const { return node_.GetPer(static_cast<float>(local / d)); }

double Timeline::Eased(double local, double d) const {
    const MiniCurve ease = node_.Curve();
    // Linear time is returned untouched; going through Fraction would round it to float, and
    // nested ends might then be missed by a hair.
    if (!node_.useAnimationCurve_ && (ease == MiniCurve::Linear || ease == MiniCurve::None)) return local;
    return d * Fraction(local, d);
}

void Timeline::TargetFailed() {
    engine::Log::Warning(kTargetGone);
    // A failure in a nested timeline ends the tree from its root, since the sequence cannot go on
    // as planned.
    Root()->Release(false);
}

void Timeline::OwnerGone() {
    if (node_.GetOwner().IsObject()) engine::Log::Warning(kTargetGone);
    Root()->Release(false);
}

// Shows the timeline at position e (seconds over all loops).
void Timeline::GotoElapsed(double e, bool forward) {
    const uint64_t use = node_.Use();
    elapsed_ = e;
    if (!node_.GetOwner().IsAlive()) {
        OwnerGone();
        return;
    }
    if (kind_ == Kind::Tweener) {
        detail::PassBase* pass = node_.GetPass();
        if (!startedUp_) {
            // Start values are read when the tween is first shown, not when it is created, so one
            // appended to a sequence starts from what the steps before it left.
            startedUp_ = true;
            try {
                pass->ReadStart();
            } catch (...) {
                TargetFailed();
                return;
            }
        }
        const double d = LoopDuration();
        float blend;
        if (d <= 0) {
            // A tween without length has no fraction to compute, so the direction picks the end of
            // the curve or its start.
            blend = forward ? Fraction(1, 1) : Fraction(0, 1);
        } else {
            const Pos p = PosAt(e, d);
            blend = Fraction(Mirror(p.loop, p.raw, d), d);
        }
        try {
            pass->Blend(blend);
        } catch (...) {
            TargetFailed();
            return;
        }
    } else {
        startedUp_ = true;
        const double d = LoopDuration();
        if (d <= 0) {
            ApplyLocal(0);
        } else {
            const Pos p = PosAt(e, d);
            // Loop boundaries are crossed one by one, so nested timelines see every end and start.
            while (curLoop_ < p.loop && Going(use)) {
                ApplyLocal(Eased(Mirror(curLoop_, d, d), d));
                ++curLoop_;
                if (!Going(use)) return;
                ApplyLocal(Eased(Mirror(curLoop_, 0, d), d));
                // Jumping back to 0 is a backward pass, which fires no callbacks. From -1 the next
                // pass is forwards, and a callback at 0 meets -1 < 0 <= local.
                if (loopType_ == LoopKind::Restart) appliedLocal_ = -1;  // callbacks at 0 fire again
            }
            while (curLoop_ > p.loop && Going(use)) {
                ApplyLocal(Eased(Mirror(curLoop_, 0, d), d));
                --curLoop_;
                if (!Going(use)) return;
                ApplyLocal(Eased(Mirror(curLoop_, d, d), d));
            }
            if (!Going(use)) return;
            ApplyLocal(Eased(Mirror(p.loop, p.raw, d), d));
        }
    }
    if (!Going(use)) return;
    onUpdate_.Call();
}

// A sequence at local time `local` of one loop: nested timelines forwards in order of
// position, backwards in reverse order; callbacks fire when passed forwards.
void Timeline::ApplyLocal(double local) {
    const uint64_t use = node_.Use();
    const double prev = appliedLocal_;
    const bool forward = local >= prev;
    appliedLocal_ = local;
    if (forward) {
        for (size_t i = 0; i < items_.size() && Going(use); ++i) {
            // Fields by value: a callback may add items and move the vector.
            const bool nested = items_[i].nested;
            const NodeRef ref = items_[i].child;
            const double at = items_[i].at;
            if (nested) {
                Timeline* c = TimelineOf(ref);
                if (!c) continue;
                double cl = local - at;
                // A child not reached yet is left alone, as showing it would read its start values
                // too early.
                if (cl < 0 && !c->startedUp_) continue;
                const double full = c->FullDuration();
                cl = std::clamp(cl, 0.0, full);
                const bool reachesEnd = cl >= full;
                // An unmoved child is skipped unless its completion is still due.
                if (c->startedUp_ && cl == c->elapsed_ && !(reachesEnd && !c->completed_)) continue;
                c->GotoElapsed(cl, true);
                if (!Going(use)) return;
                // The move may have run user code, so the child is looked up again before its
                // completion is reported.
                if (reachesEnd && !c->completed_ && TimelineOf(ref) == c) {
                    c->completed_ = true;
                    c->FireComplete();
                }
            } else if (prev < at && at <= local && items_[i].callback) {
                // The window leaves out the previous time and includes the new one: for a callback
                // at 1, a step from 0.9 to 1 fires it and the step from 1 to 1.1 does not.
                auto fn = items_[i].callback;
                fn();
            }
        }
    } else {
        for (size_t i = items_.size(); i-- > 0 && Going(use);) {
            // The index is checked again because code run by a child may have changed the list.
            if (i >= items_.size() || !items_[i].nested) continue;
            const NodeRef ref = items_[i].child;
            const double at = items_[i].at;
            Timeline* c = TimelineOf(ref);
            if (!c || !c->startedUp_) continue;
            const double cl = std::clamp(local - at, 0.0, c->FullDuration());
            if (cl == c->elapsed_ && !c->completed_) continue;
            // Cleared on the way back, so the child reports completion again when it is next
            // passed forwards.
            c->completed_ = false;
            c->GotoElapsed(cl, false);
        }
    }
}

// --- playing ----------------------------------------------------------------------------------

MiniAnimNode::StepResult Timeline::Step(float scaledDelta, float unscaledDelta) {
    if (killed_ || IsNested() || !playing_) return MiniAnimNode::StepResult::Drop;
    if (!node_.GetOwner().IsAlive()) {
        OwnerGone();
        return MiniAnimNode::StepResult::Drop;  // back to the pool through the deferred list
    }
    double delta = 0;
    if (firstStep_)
        firstStep_ = false;
    else
        delta = node_.UnscaledTime() ? unscaledDelta : scaledDelta;
    const uint64_t use = node_.Use();
    Advance(delta * dir_);
    // Dropped also when a callback paused the timeline or the step reached an end.
    return Going(use) && playing_ ? MiniAnimNode::StepResult::Keep : MiniAnimNode::StepResult::Drop;
}

void Timeline::Advance(double delta) {
    const double full = FullDuration();
    const bool forward = dir_ > 0;
    const double next = std::clamp(elapsed_ + delta, 0.0, full);
    const bool atEnd = forward ? next >= full : next <= 0;
    // An unchanged position needs no redraw, but one at the end must still go on to the completion
    // below.
    if (startedUp_ && next == elapsed_ && !atEnd) return;
    const uint64_t use = node_.Use();
    GotoElapsed(next, forward);
    if (!Going(use)) return;
    if (forward && next >= full)
        ReachedEnd();
    else if (!forward && next <= 0)
        playing_ = false;  // back at the start
}

void Timeline::ReachedEnd() {
    // Both flags are set before the callbacks run, so these see a finished timeline. With
    // autoKill_ off it stays alive and can be restarted.
    completed_ = true;
    playing_ = false;
    const uint64_t use = node_.Use();
    FireComplete();
    if (Going(use) && autoKill_) Release(true);
}

void Timeline::FireComplete() {
    const uint64_t use = node_.Use();
    // The task resolves before the callbacks; if that ends this use, they are not called.
    node_.Resolve(true);
    if (!Going(use)) return;
    node_.onCompleted_.CallAll([&] { return Going(use); });
}

void Timeline::StartPlaying() {
    playing_ = true;
    if (!IsNested()) node_.System().Activate(&node_);
}

void Timeline::SetLoops(int loops, LoopKind loopType) {
    loops_ = loops == 0 ? 1 : loops;
    loopType_ = loopType;
}

void Timeline::From(bool relative) {
    // Has an effect only before the start values are read; setting startedUp_ below keeps
    // GotoElapsed from reading them over the ones made here.
    if (kind_ != Kind::Tweener || startedUp_) return;
    if (!node_.GetOwner().IsAlive()) {
        OwnerGone();
        return;
    }
    startedUp_ = true;
    try {
        node_.GetPass()->MakeFrom(relative);
    } catch (...) {
        TargetFailed();
    }
}

void Timeline::Play() {
    if (IsNested()) return;
    // Nothing is left to play when already at the end forwards, or at 0 backwards.
    const bool done = dir_ > 0 ? (startedUp_ && elapsed_ >= FullDuration()) : elapsed_ <= 0;
    if (done) return;
    if (dir_ > 0) completed_ = false;
    StartPlaying();
}

void Timeline::Pause() {
    if (IsNested()) return;
    playing_ = false;
}

void Timeline::PlayDirection(int direction) {
    dir_ = direction < 0 ? -1 : 1;
    Play();
}

void Timeline::Restart() {
    if (IsNested()) return;
    const uint64_t use = node_.Use();
    completed_ = false;
    // A timeline not yet shown has nothing to rewind, and its start values stay unread until the
    // first step.
    if (startedUp_) {
        GotoElapsed(0, false);
        if (!Going(use)) return;
        appliedLocal_ = -1;
    }
    elapsed_ = 0;
    dir_ = 1;
    StartPlaying();
}

void Timeline::Complete() {
    if (IsNested() || completed_) return;
    const uint64_t use = node_.Use();
    double end = FullDuration();
    // An endless timeline has no last position, so the next loop boundary is taken: at 2.3 with
    // 1-second loops that is 3.
    if (std::isinf(end)) {
        const double d = LoopDuration();
        end = d > 0 ? (std::floor(elapsed_ / d) + 1) * d : 0;
    }
    dir_ = 1;
    GotoElapsed(end, true);
    if (!Going(use)) return;
    ReachedEnd();
}

void Timeline::Kill(bool complete) {
    if (IsNested()) return;
    const uint64_t use = node_.Use();
    if (complete && !completed_) {
        Complete();
        // With autoKill_ on, Complete has already released the timeline; otherwise the release
        // follows here with a true result.
        if (!Going(use)) return;
    }
    Release(completed_);
}

bool Timeline::Matches(engine::ObjectId id) const {
    if (node_.GetOwner().ObjectOwner() == id) return true;
    for (const Item& it : items_)
        if (it.nested)
            if (Timeline* c = TimelineOf(it.child); c && c->Matches(id)) return true;
    return false;
}

// --- sequences --------------------------------------------------------------------------------

bool Timeline::Adopt(MiniAnimNode* child) {
    if (kind_ != Kind::Sequence || killed_) return false;
    Timeline* c = child && child->IsUsed() ? child->GetTimeline() : nullptr;
    bool free = c && !c->killed_ && !c->IsNested();
    // A sequence must not end up inside itself.
    for (Timeline* up = this; free && up; up = TimelineOf(up->parent_))
        if (up == c) free = false;
    if (!free) {
        engine::Log::Warning("Tween: only a free, live tween can join a sequence");
        return false;
    }
    // The sequence moves the child from now on, so its own stepping has to stop.
    c->playing_ = false;
    c->parent_ = NodeRef(&node_);
    return true;
}

void Timeline::Place(Item item) {
    // Finds the slot after items at the same position, so equal positions keep the order in which
    // they were added.
    auto pos = std::upper_bound(items_.begin(), items_.end(), item.at,
                                [](double at, const Item& it) { return at < it.at; });
    items_.insert(pos, std::move(item));
}

void Timeline::Insert(double at, MiniAnimNode* child) {
    if (!Adopt(child)) return;
    Place(Item{NodeRef(child), at, {}, true});
    lastTweenAt_ = at;
    // The cursor only moves on: a child of 0.5 seconds at 1 takes it from 1.2 to 1.5, but leaves a
    // cursor at 2 alone.
    cursor_ = std::max(cursor_, at + child->GetTimeline()->FullDuration());
}

void Timeline::AppendInterval(double interval) {
    if (kind_ != Kind::Sequence || killed_) return;
    // The gap starts after the longest child, even one reaching past the cursor; a negative
    // interval counts as 0.
    cursor_ = LoopDuration() + std::max(0.0, interval);
}

void Timeline::AddCallback(double at, std::function<void()> callback, bool moveCursor) {
    if (kind_ != Kind::Sequence || killed_) return;
    Place(Item{{}, at, std::move(callback), false});
    if (moveCursor) cursor_ = std::max(cursor_, at);
}

// --- end of a use -----------------------------------------------------------------------------

void Timeline::Release(bool asResult) {
    if (killed_ || !node_.IsUsed()) return;
    // Set before anything else runs, so a nested call to Release from the code below returns at
    // once.
    killed_ = true;
    playing_ = false;
    for (size_t i = 0; i < items_.size(); ++i)
        if (items_[i].nested)
            if (Timeline* c = TimelineOf(items_[i].child)) {
                // Detached first, then released with its own result, so a child that had finished
                // is not reported as failed.
                c->parent_ = {};
                c->Release(c->completed_);
            }
    // Recycling waits for the system, because methods further up the call stack may still be using
    // this node.
    node_.System().DeferRecycle(&node_);
    node_.Resolve(asResult);
}

}  // namespace MiniAnimation
