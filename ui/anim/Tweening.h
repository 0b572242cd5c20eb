#pragma once
// The general-purpose tweening library other screens call (moves, scales, fades, colours,
// sequences with append/join/insert/interval/callback, eases, loops and yoyo, playing forwards
// and backwards, complete, kill by target), as a thin facade over the own tween engine.
//
// Every tween and sequence is one pooled animation of the engine (MiniAnimNode) played as a
// timeline (Timeline.h): the engine's pool, tween phase, easing (MiniCurve), lerps, property
// table (Properties.h), owners, callbacks and tasks serve both layers. Values move one frame
// after the tween starts, and a tween completes in the tween phase in which its position
// reaches its duration.
//
// Differences from the engine's own animations: loops count every play (1 plays once, -1
// forever); the default ease is OutQuad for tweens and Linear for sequences; a tween plays at
// once and is killed when it completes unless SetAutoKill(false); a killed tween stops where
// it stands. A tween's owner is its target (the object of a DO* shortcut, the owner given to
// To or NewSequence): once it is destroyed the tween is killed, with one warning for an object.
// Callbacks name their own owners and hand back connections.
//
// Handles go inert when their tween is killed or recycled, like MiniAnim handles.
#include <cstdint>
#include <functional>
#include <type_traits>

#include "engine/core/Connection.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/tasks/Task.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "ui/anim/MiniCurve.h"

namespace MiniAnimation {
class MiniAnimNode;
class Timeline;
}  // namespace MiniAnimation

namespace Tweening {

class Tween;
namespace detail {
Tween Wrap(MiniAnimation::MiniAnimNode* node);
}

using Ease = MiniAnimation::MiniCurve;
enum class LoopType { Restart, Yoyo };

class Tween {
public:
    Tween() = default;

    // State
    bool IsActive() const { return Core() != nullptr; }  // not killed, not recycled
    explicit operator bool() const { return IsActive(); }
    bool IsPlaying() const;
    bool IsComplete() const;
    float Duration(bool includeLoops = true) const;  // seconds; infinite loops count once
    float Elapsed() const;                           // position on the timeline, seconds

    // Settings, chainable. Before the tween first plays (SetRelative) or at any time.
    Tween SetEase(Ease ease) const;
    // A custom curve over t in [0, 1] (a designer's keyframes) in place of a named ease.
    Tween SetEase(const engine::AnimationCurve& curve) const;
    // loops: plays in all (1 once, -1 forever).
    Tween SetLoops(int loops, LoopType loopType = LoopType::Restart) const;
    // false: kept after completing, to be played again (forwards or backwards).
    Tween SetAutoKill(bool autoKill) const;
    // true: moves in frame time without the time scale (while the game is paused).
    Tween SetUpdate(bool ignoreTimeScale) const;
    // The end value is added to the start value.
    Tween SetRelative(bool relative = true) const;
    // Plays from the given value to the current one; the value jumps to the start at once.
    Tween From(bool relative = false) const;
    // Called when the tween completes / after each update, while `owner` lives and the
    // connection is kept. Empty for an inert handle.
    [[nodiscard]] engine::Connection OnComplete(const engine::Owner& owner, std::function<void()> action) const;
    // One per tween: a new one replaces the last.
    [[nodiscard]] engine::Connection OnUpdate(const engine::Owner& owner, std::function<void()> action) const;

    // Control (no effect on tweens nested in a sequence: control the sequence)
    Tween Play() const;
    Tween Pause() const;
    Tween PlayForward() const;
    Tween PlayBackwards() const;
    // Back to the start (and the start values), then plays forwards.
    Tween Restart() const;
    // Jumps to the end and completes.
    void Complete() const;
    // Stops where it is (after jumping to the end and completing when `complete`).
    void Kill(bool complete = false) const;

    // true when the tween completed, false when it was killed first (also for a handle that
    // outlived its tween).
    engine::Task<bool> Task() const;

    bool operator==(const Tween&) const = default;

    // The engine animation of this tween while it lives (killed: nullptr).
    MiniAnimation::MiniAnimNode* Node() const;

protected:
    friend Tween detail::Wrap(MiniAnimation::MiniAnimNode* node);
    friend class Sequence;
    explicit Tween(MiniAnimation::MiniAnimNode* node);
    MiniAnimation::Timeline* Core() const;

    int key_ = -1;
    uint64_t use_ = 0;  // the use of the animation this handle belongs to
};

class Sequence : public Tween {
public:
    Sequence() = default;

    // Building: positions are seconds on the sequence's timeline.
    Sequence Append(const Tween& tween) const;
    // At the start of the latest appended or joined tween.
    Sequence Join(const Tween& tween) const;
    Sequence Insert(float atPosition, const Tween& tween) const;
    Sequence AppendInterval(float interval) const;
    Sequence AppendCallback(std::function<void()> callback) const;
    Sequence InsertCallback(float atPosition, std::function<void()> callback) const;

    // Settings that keep the sequence type for chaining
    Sequence SetLoops(int loops, LoopType loopType = LoopType::Restart) const;
    Sequence SetAutoKill(bool autoKill) const;
    Sequence SetUpdate(bool ignoreTimeScale) const;
    [[nodiscard]] engine::Connection OnComplete(const engine::Owner& owner, std::function<void()> action) const;
    Sequence Pause() const;

private:
    friend Sequence NewSequence(const engine::Owner& owner);
    explicit Sequence(MiniAnimation::MiniAnimNode* node) : Tween(node) {}
};

// An empty sequence; it plays at once (fill it in the same frame). Killed, with its callbacks,
// once `owner` is gone.
Sequence NewSequence(const engine::Owner& owner);

namespace detail {
// Made for float, double, Vector2, Vector3 and Color (Tweening.cpp).
template <class T>
Tween ToValue(const engine::Owner& owner, std::function<T()> getter, std::function<void(T)> setter, T endValue,
              float duration);
}  // namespace detail

// Generic values: the type comes from the getter (float, double, Vector2, Vector3, Color).
// The getter and setter are called only while `owner` lives: the tween dies with it.
template <class G, class S, class T = std::decay_t<std::invoke_result_t<G&>>>
Tween To(const engine::Owner& owner, G&& getter, S&& setter, std::type_identity_t<T> endValue, float duration) {
    return detail::ToValue<T>(owner, std::function<T()>(std::forward<G>(getter)),
                              std::function<void(T)>(std::forward<S>(setter)), endValue, duration);
}

// Scene nodes
Tween DOMove(engine::Transform& transform, engine::Vector3 endValue, float duration);
Tween DOMoveX(engine::Transform& transform, float endValue, float duration);
Tween DOMoveY(engine::Transform& transform, float endValue, float duration);
Tween DOMoveZ(engine::Transform& transform, float endValue, float duration);
Tween DOLocalMove(engine::Transform& transform, engine::Vector3 endValue, float duration);
Tween DOLocalMoveX(engine::Transform& transform, float endValue, float duration);
Tween DOLocalMoveY(engine::Transform& transform, float endValue, float duration);
Tween DOLocalMoveZ(engine::Transform& transform, float endValue, float duration);
Tween DOScale(engine::Transform& transform, engine::Vector3 endValue, float duration);
Tween DOScale(engine::Transform& transform, float endValue, float duration);  // all three axes
Tween DOScaleX(engine::Transform& transform, float endValue, float duration);
Tween DOScaleY(engine::Transform& transform, float endValue, float duration);
Tween DOScaleZ(engine::Transform& transform, float endValue, float duration);
// Euler degrees; an absolute end turns each axis the short way, a relative one by its amount.
Tween DORotate(engine::Transform& transform, engine::Vector3 endValue, float duration);
Tween DOLocalRotate(engine::Transform& transform, engine::Vector3 endValue, float duration);

// UI
Tween DOAnchorPos(engine::RectTransform& rect, engine::Vector2 endValue, float duration);
Tween DOAnchorPosX(engine::RectTransform& rect, float endValue, float duration);
Tween DOAnchorPosY(engine::RectTransform& rect, float endValue, float duration);
Tween DOSizeDelta(engine::RectTransform& rect, engine::Vector2 endValue, float duration);
Tween DOColor(engine::Image& image, engine::Color endValue, float duration);
Tween DOColor(engine::Text& text, engine::Color endValue, float duration);
Tween DOFade(engine::Image& image, float endAlpha, float duration);
Tween DOFade(engine::Text& text, float endAlpha, float duration);
Tween DOFade(engine::CanvasGroup& group, float endAlpha, float duration);
Tween DOFillAmount(engine::Image& image, float endValue, float duration);
Tween DOVerticalNormalizedPos(engine::ScrollRect& scroll, float endValue, float duration);

// Kill by target: every tween on the object, and every sequence holding one. A node's tweens
// (and its UI rectangle's) are on its GameObject; a graphic's or group's on that component.
// Returns how many were killed.
int DOKill(engine::Transform& transform, bool complete = false);
int DOKill(engine::RectTransform& rect, bool complete = false);
int DOKill(const engine::Object& target, bool complete = false);
int Kill(engine::ObjectId target, bool complete = false);

// Tweens alive, nested ones included (tests).
int ActiveCount();

}  // namespace Tweening
