#pragma once
// Handle to one use of a pooled animation. Cheap to copy; every call on it does nothing once
// the animation has finished, been killed or failed and gone back to the pool (or its engine
// run has ended), so a handle kept too long can never reach another caller's animation.
#include <cstdint>
#include <functional>

#include "engine/core/Connection.h"
#include "engine/math/AnimationCurve.h"
#include "engine/tasks/Task.h"
#include "ui/anim/MiniCurve.h"
#include "ui/anim/SequenceNode.h"

namespace MiniAnimation {

class MiniAnimNode;

class MiniAnim {
public:
    MiniAnim() = default;

    // True while this use lasts (until the animation is back in the pool).
    bool IsAlive() const { return Node() != nullptr; }
    explicit operator bool() const { return IsAlive(); }

    // Settings, chainable; the later call wins over the curve given to MiniTo.
    MiniAnim SetCurve(MiniCurve curve) const;
    MiniAnim SetCurve(const engine::AnimationCurve& curve) const;
    // loopTime: extra passes after the first; -1 loops forever.
    MiniAnim SetLoops(int loopTime, LoopType loopType = LoopType::ResetStart) const;
    // Steps in frame time without the time scale (moves while the game is paused).
    MiniAnim SetUnscaledTime(bool unscaled = true) const;
    // Runs `action` when the animation completes, while `owner` lives and the connection is
    // kept. Empty for a handle whose use has ended.
    template <class F>
    [[nodiscard]] engine::Connection RegisterCompleted(const engine::Owner& owner, F&& action) const;

    // Control
    // Runs the completion callbacks now (the animation goes on).
    MiniAnim Complete() const;
    MiniAnim Pause() const;
    MiniAnim Resume() const;
    // Task false at once, no completion callbacks; back to the pool at the next tween phase.
    void Kill(bool complete = false) const;
    bool IsPaused() const;
    bool KillWithComplete() const;
    int Key() const { return key_; }  // id of the pool object, -1 for an empty handle

    // true when the animation finished, false when it was killed or failed. A handle that
    // outlived its use answers a finished task: true when that use finished, else false.
    engine::Task<bool> Task() const;

    // The pooled node of this use, or nullptr once recycled.
    MiniAnimNode* Node() const;
    NodeRef AsNodeRef() const;

    bool operator==(const MiniAnim&) const = default;

private:
    friend class MiniAnimate;
    explicit MiniAnim(MiniAnimNode* node);

    int key_ = -1;
    uint64_t use_ = 0;  // the use this handle belongs to
};

}  // namespace MiniAnimation

#include "ui/anim/MiniAnimNode.h"

template <class F>
engine::Connection MiniAnimation::MiniAnim::RegisterCompleted(const engine::Owner& owner, F&& action) const {
    if (MiniAnimNode* n = Node()) return n->RegisterCompleted(owner, std::forward<F>(action));
    return {};
}
