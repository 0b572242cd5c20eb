#pragma once
// A tween set up in an object template: the kind of property, the end value, duration, ease,
// loops and flags live in the template's fields, and the tween is built on the component's own
// object. Screens rebuild and replay it (a popup's pop-in, a widget replayed on every showing).
//
// Template fields: "kind" (Scale, LocalMove, Move, AnchorPos, LocalRotate, Rotate, Fade, Color),
// "endValue" (a number, or an array of 2 to 4 numbers), "duration" (s, 1), "ease" (curve id,
// 6 = OutQuad), "loops" (1; -1 forever), "loopType" (Restart or Yoyo), "autoPlay" (true),
// "autoKill" (true), "isFrom", "isRelative", "ignoreTimeScale" (false).
// Fade works on the object's CanvasGroup, else its Image, else its Text; Color on Image or Text.
#include <memory>
#include <string>

#include "engine/assets/WithFields.h"
#include "engine/core/Component.h"
#include "engine/math/Vector.h"
#include "ui/anim/Tweening.h"

namespace Tweening {

class TweenAnimation final : public engine::WithFields<TweenAnimation, engine::Behaviour> {
public:
    enum class Kind { Scale, LocalMove, Move, AnchorPos, LocalRotate, Rotate, Fade, Color };

    TweenAnimation() { SetTypeName("TweenAnimation"); }

    // Settings
    Kind GetKind() const { return kind_; }
    void SetKind(Kind kind) { kind_ = kind; }
    engine::Vector4 EndValue() const { return endValue_; }
    // A number sets every component (a uniform scale, an alpha).
    void SetEndValue(float value) { endValue_ = {value, value, value, value}; }
    void SetEndValue(engine::Vector4 value) { endValue_ = value; }
    float Duration() const { return duration_; }
    void SetDuration(float seconds) { duration_ = seconds; }
    void SetEase(Ease ease) { ease_ = ease; }
    void SetLoops(int loops, LoopType loopType) {
        loops_ = loops;
        loopType_ = loopType;
    }
    void SetAutoPlay(bool on) { autoPlay_ = on; }
    void SetAutoKill(bool on) { autoKill_ = on; }
    void SetFrom(bool on) { isFrom_ = on; }
    void SetRelative(bool on) { isRelative_ = on; }
    void SetIgnoreTimeScale(bool on) { ignoreTimeScale_ = on; }

    // Playing
    // Kills the tween it made before, then builds a new one from the settings and plays it.
    Tween CreateTween();
    // The tween of the last CreateTween (inert once it ended or was killed).
    Tween GetTween() const { return tween_; }
    void Play() { tween_.Play(); }
    void Pause() { tween_.Pause(); }
    void Restart() { tween_.Restart(); }
    void Kill(bool complete = false) { tween_.Kill(complete); }

    // Behaviour and templates
    void Start() override;
    void OnDestroy() override;
    static void Declare(engine::FieldsOf<TweenAnimation>& f);

private:
    Tween Build();

    Kind kind_ = Kind::Scale;
    engine::Vector4 endValue_{1, 1, 1, 1};  // the leading components serve smaller values
    float duration_ = 1;
    Ease ease_ = Ease::OutQuad;
    int loops_ = 1;
    LoopType loopType_ = LoopType::Restart;
    bool autoPlay_ = true;
    bool autoKill_ = true;
    bool isFrom_ = false;
    bool isRelative_ = false;
    bool ignoreTimeScale_ = false;
    Tween tween_;
};

}  // namespace Tweening
