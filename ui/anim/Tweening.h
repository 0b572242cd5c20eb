#pragma once
// The general-purpose tweening library other screens call (moves, scales, fades, colours,
// sequences with append/join/insert/interval/callback, eases, loops and yoyo, playing forwards
// and backwards, complete, kill by target), as a thin layer over the own tween engine.
//
// Each playing tween or sequence is driven by one MiniAnim of the engine used as its clock: a
// linear animation of a double that reads the seconds since the clock started, stepped by
// MiniAnimate's update in scaled or unscaled time. The layer keeps a position on the tween's
// timeline and evaluates it with the engine's easing (MiniCurve) and lerps; nested tweens of a
// sequence have no clock of their own. Values therefore move one frame after the tween starts,
// and a tween completes in the update in which its position reaches its duration.
//
// Differences from the engine's own animations: loops count every play (1 plays once, -1
// forever); the default ease is OutQuad for tweens and Linear for sequences; a tween plays at
// once and is killed when it completes unless SetAutoKill(false); targets are held by Ref, and
// a tween whose target is destroyed is killed with one warning.
//
// Handles go inert when their tween is killed or recycled, like MiniAnim handles.
#include <cstdint>
#include <functional>
#include <type_traits>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/tasks/Task.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "ui/anim/MiniCurve.h"

namespace Tweening {

using Ease = MiniAnimation::MiniCurve;
enum class LoopType { Restart, Yoyo };

class TweenCore;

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
    Tween OnComplete(std::function<void()> action) const;
    Tween OnUpdate(std::function<void()> action) const;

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

    // true when the tween completed, false when it was killed first.
    engine::Task<bool> Task() const;

    bool operator==(const Tween&) const = default;

protected:
    friend class TweenCore;
    friend class Sequence;
    Tween(TweenCore* core, uint32_t generation) : core_(core), generation_(generation) {}
    TweenCore* Core() const;

    TweenCore* core_ = nullptr;
    uint32_t generation_ = 0;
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
    Sequence OnComplete(std::function<void()> action) const;
    Sequence Pause() const;

private:
    friend class TweenCore;
    Sequence(TweenCore* core, uint32_t generation) : Tween(core, generation) {}
};

// An empty sequence; it plays at once (fill it in the same frame).
Sequence NewSequence();

namespace detail {
Tween ToValue(std::function<float()> getter, std::function<void(float)> setter, float endValue, float duration);
Tween ToValue(std::function<double()> getter, std::function<void(double)> setter, double endValue, float duration);
Tween ToValue(std::function<engine::Vector2()> getter, std::function<void(engine::Vector2)> setter,
              engine::Vector2 endValue, float duration);
Tween ToValue(std::function<engine::Vector3()> getter, std::function<void(engine::Vector3)> setter,
              engine::Vector3 endValue, float duration);
Tween ToValue(std::function<engine::Color()> getter, std::function<void(engine::Color)> setter,
              engine::Color endValue, float duration);
}  // namespace detail

// Generic values: the type comes from the getter (float, double, Vector2, Vector3, Color).
template <class G, class S, class T = std::decay_t<std::invoke_result_t<G&>>>
Tween To(G&& getter, S&& setter, std::type_identity_t<T> endValue, float duration) {
    return detail::ToValue(std::function<T()>(std::forward<G>(getter)),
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

// Tweens alive (tests).
int ActiveCount();

}  // namespace Tweening
