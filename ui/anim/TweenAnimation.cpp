#include "ui/anim/TweenAnimation.h"

#include "engine/assets/ComponentRegistry.h"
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

bool KindFromName(const std::string& name, TweenAnimation::Kind& kind) {
    using K = TweenAnimation::Kind;
    static const std::pair<const char*, K> kNames[] = {
        {"Scale", K::Scale},           {"LocalMove", K::LocalMove}, {"Move", K::Move},   {"AnchorPos", K::AnchorPos},
        {"LocalRotate", K::LocalRotate}, {"Rotate", K::Rotate},     {"Fade", K::Fade},   {"Color", K::Color},
    };
    for (const auto& [n, k] : kNames)
        if (name == n) {
            kind = k;
            return true;
        }
    return false;
}
}  // namespace

Tween TweenAnimation::CreateTween() {
    tween_.Kill();
    tween_ = Build();
    if (!tween_) return tween_;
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
        case Kind::Fade:
            if (auto* group = object.GetComponent<engine::CanvasGroup>()) return DOFade(*group, e.x, duration_);
            if (auto* image = object.GetComponent<engine::Image>()) return DOFade(*image, e.x, duration_);
            if (auto* text = object.GetComponent<engine::Text>()) return DOFade(*text, e.x, duration_);
            break;
        case Kind::Color:
            if (auto* image = object.GetComponent<engine::Image>()) return DOColor(*image, {e.x, e.y, e.z, e.w}, duration_);
            if (auto* text = object.GetComponent<engine::Text>()) return DOColor(*text, {e.x, e.y, e.z, e.w}, duration_);
            break;
    }
    engine::Log::Warning(engine::Str("TweenAnimation on '", object.Name(), "': nothing to fade or colour"));
    return {};
}

void TweenAnimation::Start() {
    if (autoPlay_) CreateTween();
}

void TweenAnimation::OnDestroy() { tween_.Kill(); }

void TweenAnimation::ApplyFields(const engine::Json& fields, engine::TemplateContext& ctx) {
    (void)ctx;
    using TC = engine::TemplateContext;
    const std::string kind = TC::String(fields, "kind", "Scale");
    if (!KindFromName(kind, kind_))
        engine::Log::Warning(engine::Str("TweenAnimation: unknown kind '", kind, "', scaling instead"));
    auto end = fields.find("endValue");
    if (end != fields.end()) {
        if (end->is_number()) {
            SetEndValue(end->get<float>());
        } else if (end->is_array() && !end->empty()) {
            float v[4] = {0, 0, 0, 1};
            for (size_t i = 0; i < end->size() && i < 4; ++i)
                if ((*end)[i].is_number()) v[i] = (*end)[i].get<float>();
            endValue_ = {v[0], v[1], v[2], v[3]};
        } else {
            engine::Log::Warning("TweenAnimation: endValue must be a number or an array of numbers");
        }
    }
    duration_ = TC::Float(fields, "duration", duration_);
    ease_ = static_cast<Ease>(TC::Int(fields, "ease", static_cast<int>(ease_)));
    loops_ = TC::Int(fields, "loops", loops_);
    loopType_ = TC::String(fields, "loopType", "Restart") == "Yoyo" ? LoopType::Yoyo : LoopType::Restart;
    autoPlay_ = TC::Bool(fields, "autoPlay", autoPlay_);
    autoKill_ = TC::Bool(fields, "autoKill", autoKill_);
    isFrom_ = TC::Bool(fields, "isFrom", isFrom_);
    isRelative_ = TC::Bool(fields, "isRelative", isRelative_);
    ignoreTimeScale_ = TC::Bool(fields, "ignoreTimeScale", ignoreTimeScale_);
}

std::unique_ptr<engine::Component> TweenAnimation::Clone() const {
    auto copy = std::make_unique<TweenAnimation>();
    copy->kind_ = kind_;
    copy->endValue_ = endValue_;
    copy->duration_ = duration_;
    copy->ease_ = ease_;
    copy->loops_ = loops_;
    copy->loopType_ = loopType_;
    copy->autoPlay_ = autoPlay_;
    copy->autoKill_ = autoKill_;
    copy->isFrom_ = isFrom_;
    copy->isRelative_ = isRelative_;
    copy->ignoreTimeScale_ = ignoreTimeScale_;
    return copy;
}

}  // namespace Tweening
