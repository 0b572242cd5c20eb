/*
 * Turns template fields into a running tween on the component's own object. Declare ties the
 * fields to members, Start builds the tween when autoPlay_ is set, and CreateTween can be called
 * again to rebuild it from the current settings. Build picks the shortcut for kind_, and
 * CreateTween then puts ease, loops and flags on the result. tween_ keeps the last tween, so that
 * a rebuild or OnDestroy can kill it.
 */
#include "ui/anim/TweenAnimation.h"

#include "engine/assets/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/base/Log.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace Tweening {

namespace {
using engine::Vector2;
using engine::Vector3;
using engine::Vector4;

// A number sets every component (a uniform scale, an alpha); an array of up to four numbers
// sets the leading ones, the rest of a colour staying opaque.
std::optional<Vector4> AsEndValue(const engine::Json& v) {
    if (auto f = engine::read::AsFloat(v)) return Vector4{*f, *f, *f, *f};
    if (!v.is_array() || v.empty() || v.size() > 4) return std::nullopt;
    // These defaults fill what a short array leaves out: [2, 2] becomes (2, 2, 0, 1), so as a
    // Scale it ends with z at 0, and [1, 0, 0] is an opaque red.
    float e[4] = {0, 0, 0, 1};
    for (size_t i = 0; i < v.size(); ++i) {
        auto f = engine::read::AsFloat(v[i]);
        if (!f) return std::nullopt;
        e[i] = *f;
    }
    return Vector4{e[0], e[1], e[2], e[3]};
}
std::string ShowEndValue(const Vector4& v) { return v.ToString(); }
constexpr engine::Reader<Vector4> kEndValue{&AsEndValue, "a number or an array of up to 4 numbers", &ShowEndValue};

// Curve ids as stored in templates (see MiniCurve.h).
std::optional<Ease> AsEase(const engine::Json& v) {
    if (auto id = engine::read::AsInt(v)) return static_cast<Ease>(*id);
    return std::nullopt;
}
std::string ShowEase(const Ease& e) { return std::to_string(static_cast<int>(e)); }
constexpr engine::Reader<Ease> kEase{&AsEase, "a curve id", &ShowEase};
}  // namespace

Tween TweenAnimation::CreateTween() {
    // Without this the old tween could go on writing the same property beside the new one, with no
    // handle left here to stop it.
    tween_.Kill();
    tween_ = Build();
    if (!tween_) return tween_;
    // The setters reach the tween through its handle, so the chain's result can be dropped and
    // tween_ still refers to the changed tween.
    tween_.SetEase(ease_).SetLoops(loops_, loopType_).SetAutoKill(autoKill_).SetUpdate(ignoreTimeScale_);
    if (isRelative_) tween_.SetRelative();
    if (isFrom_) tween_.From(isRelative_);
    return tween_;
}

Tween TweenAnimation::Build() {
    engine::GameObject& object = gameObject();
    engine::Transform& t = object.GetTransform();
    const Vector4 e = endValue_;
    switch (kind_) {
        case Kind::Scale: return DOScale(t, Vector3{e.x, e.y, e.z}, duration_);
        case Kind::LocalMove: return DOLocalMove(t, Vector3{e.x, e.y, e.z}, duration_);
        case Kind::Move: return DOMove(t, Vector3{e.x, e.y, e.z}, duration_);
        case Kind::AnchorPos: return DOAnchorPos(engine::RectTransform::Of(object), Vector2{e.x, e.y}, duration_);
        case Kind::LocalRotate: return DOLocalRotate(t, Vector3{e.x, e.y, e.z}, duration_);
        case Kind::Rotate: return DORotate(t, Vector3{e.x, e.y, e.z}, duration_);
        // The first component found takes the fade and returns; a miss leaves the switch and
        // reaches the warning below.
        case Kind::Fade:
            if (auto* group = object.GetComponent<engine::CanvasGroup>()) return DOFade(*group, e.x, duration_);
            if (auto* image = object.GetComponent<engine::Image>()) return DOFade(*image, e.x, duration_);
            if (auto* text = object.GetComponent<engine::Text>()) return DOFade(*text, e.x, duration_);
            break;
        case Kind::Color:
            // A plain number sets the alpha as well: 0.5 gives a half-transparent grey, [0.5, 0.5,
            // 0.5] an opaque one.
            if (auto* image = object.GetComponent<engine::Image>()) return DOColor(*image, {e.x, e.y, e.z, e.w}, duration_);
            if (auto* text = object.GetComponent<engine::Text>()) return DOColor(*text, {e.x, e.y, e.z, e.w}, duration_);
            break;
    }
    engine::Log::Warning(engine::Str("TweenAnimation on '", object.Name(), "': nothing to fade or colour"));
    return {};
}

void TweenAnimation::Start() {
    // If CreateTween was already called before Start, autoplay kills that tween and builds it
    // afresh.
    if (autoPlay_) CreateTween();
}

void TweenAnimation::OnDestroy() { tween_.Kill(); }

void TweenAnimation::Declare(engine::FieldsOf<TweenAnimation>& f) {
    // The names stand in the order of Kind's enumerators with no values beside them, so the two
    // lists have to be kept in step.
    f.Enum("kind", &TweenAnimation::kind_,
           {"Scale", "LocalMove", "Move", "AnchorPos", "LocalRotate", "Rotate", "Fade", "Color"});
    f.Field("endValue", &TweenAnimation::endValue_, kEndValue);
    f.Field("duration", &TweenAnimation::duration_);
    f.Field("ease", &TweenAnimation::ease_, kEase);
    f.Field("loops", &TweenAnimation::loops_);
    f.Enum("loopType", &TweenAnimation::loopType_, {"Restart", "Yoyo"});
    f.Field("autoPlay", &TweenAnimation::autoPlay_);
    f.Field("autoKill", &TweenAnimation::autoKill_);
    f.Field("isFrom", &TweenAnimation::isFrom_);
    f.Field("isRelative", &TweenAnimation::isRelative_);
    f.Field("ignoreTimeScale", &TweenAnimation::ignoreTimeScale_);
}

}  // namespace Tweening
