/*
 * Gives callers small handles to tweens and sequences that live in nodes of the AnimSystem. The DO
 * shortcuts go through On, which binds a property to its object, and Make, which takes a node,
 * starts a timeline on it and wraps it in a Tween. Setters and controls look the node up again
 * through Node or Core, so on a killed tween they do nothing. A Sequence is a Tween whose timeline
 * holds other tweens, while Kill and ActiveCount walk the system's node list directly.
 */
#include "ui/anim/Tweening.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/math/Mathf.h"
#include "ui/anim/AnimSystem.h"
#include "ui/anim/MiniAnimate.h"
#include "ui/anim/Properties.h"
#include "ui/anim/Timeline.h"

namespace Tweening {

using engine::Color;
using engine::Vector2;
using engine::Vector3;
using MiniAnimation::AdjustFn;
using MiniAnimation::AnimSystem;
using MiniAnimation::MiniAnimNode;
using MiniAnimation::Timeline;
namespace props = MiniAnimation::props;

namespace {

// Value tweens get their node here, sequences in NewSequence. The optional adjust function
// receives the start and the end value, for ends that cannot be settled before the start is known.
template <class T>
Tween Make(const engine::Owner& owner, MiniAnimation::Getter<T>&& getter, MiniAnimation::Setter<T>&& setter, T end,
           float duration, AdjustFn<T> adjust = nullptr) {
    MiniAnimNode* node = MiniAnimation::MiniAnimate::Take(owner);
    if (!node) return {};
    node->BeginTimeline<T>(std::move(getter), std::move(setter), MiniAnimation::detail::DefaultLerp<T>(),
                           std::move(end), duration, adjust);
    return detail::Wrap(node);
}

// A shortcut: one property of one object, owned by that object.
template <class P>
Tween On(typename P::Target& target, typename P::Value end, float duration,
         AdjustFn<typename P::Value> adjust = nullptr) {
    props::Bound<typename P::Value> b = props::Bind<P>(target);
    return Make<typename P::Value>(std::move(b.owner), std::move(b.get), std::move(b.set), end, duration, adjust);
}

// Absolute rotations turn each axis the short way round.
void ShortestAngles(const Vector3& start, Vector3& end) {
    // DeltaAngle stays within half a turn, so the end may leave the range 0 to 360: from 350 to 10
    // the difference is 20 and the end becomes 370, from 10 to 350 it is -20 and the end becomes
    // -10. Whole turns are lost: from 0 to 720 nothing moves.
    for (int i = 0; i < 3; ++i) end[i] = start[i] + engine::Mathf::DeltaAngle(start[i], end[i]);
}

// The public and the timeline enum are separate types, so they are matched by name; a value other
// than Yoyo restarts.
Timeline::LoopKind KindOf(LoopType type) {
    return type == LoopType::Yoyo ? Timeline::LoopKind::Yoyo : Timeline::LoopKind::Restart;
}

}  // namespace

Tween detail::Wrap(MiniAnimNode* node) { return Tween(node); }

// --- Tween ------------------------------------------------------------------------------------

Tween::Tween(MiniAnimNode* node) : key_(node ? node->Key() : -1), use_(node ? node->Use() : 0) {}

// Nodes are reused, so a handle keeps the node's key and use number in place of a pointer. Resolve
// gets both, which keeps an old handle from reaching a later tween in the same node. A killed
// timeline can still sit in its node for a while, so that flag is tested too. Callers must expect
// null.
MiniAnimNode* Tween::Node() const {
    if (key_ < 0) return nullptr;
    AnimSystem* system = AnimSystem::Find();
    MiniAnimNode* node = system ? system->Resolve(key_, use_) : nullptr;
    Timeline* t = node ? node->GetTimeline() : nullptr;
    return t && !t->IsKilled() ? node : nullptr;
}

Timeline* Tween::Core() const {
    MiniAnimNode* node = Node();
    return node ? node->GetTimeline() : nullptr;
}

bool Tween::IsPlaying() const {
    auto* c = Core();
    return c && c->IsPlaying();
}
bool Tween::IsComplete() const {
    auto* c = Core();
    return c && c->IsComplete();
}
// Loops count when asked for and when their number is positive: 0.5 s with 4 loops gives 2.
// Otherwise the length of one loop comes back, and a dead handle gives 0.
float Tween::Duration(bool includeLoops) const {
    auto* c = Core();
    if (!c) return 0;
    double d = c->LoopDuration();
    if (includeLoops && c->EffectiveLoops() > 0) d *= c->EffectiveLoops();
    return static_cast<float>(d);
}
float Tween::Elapsed() const {
    auto* c = Core();
    return c ? static_cast<float>(c->Elapsed()) : 0;
}

// Curve and clock are set on the node, loops and auto-kill on its timeline, hence the use of Node
// in some setters and Core in others. Each returns the handle by value, so a chain goes on even
// when the tween is dead.
Tween Tween::SetEase(Ease ease) const {
    if (auto* n = Node()) n->SetCurve(ease);
    return *this;
}
Tween Tween::SetEase(const engine::AnimationCurve& curve) const {
    if (auto* n = Node()) n->SetCurve(curve);
    return *this;
}
Tween Tween::SetLoops(int loops, LoopType loopType) const {
    if (auto* c = Core()) c->SetLoops(loops, KindOf(loopType));
    return *this;
}
Tween Tween::SetAutoKill(bool autoKill) const {
    if (auto* c = Core()) c->SetAutoKill(autoKill);
    return *this;
}
Tween Tween::SetUpdate(bool ignoreTimeScale) const {
    if (auto* n = Node()) n->SetUnscaledTime(ignoreTimeScale);
    return *this;
}
Tween Tween::SetRelative(bool relative) const {
    if (auto* n = Node())
        if (auto* pass = n->GetPass()) pass->relative = relative;
    return *this;
}
Tween Tween::From(bool relative) const {
    if (auto* c = Core()) c->From(relative);
    return *this;
}
// For a dead tween the action is dropped and the connection is empty, so code waiting for the call
// must not count on it.
engine::Connection Tween::OnComplete(const engine::Owner& owner, std::function<void()> action) const {
    if (auto* n = Node()) return n->RegisterCompleted(owner, std::move(action));
    return {};
}
engine::Connection Tween::OnUpdate(const engine::Owner& owner, std::function<void()> action) const {
    if (auto* c = Core()) return c->OnUpdate(owner, std::move(action));
    return {};
}

Tween Tween::Play() const {
    if (auto* c = Core()) c->Play();
    return *this;
}
Tween Tween::Pause() const {
    if (auto* c = Core()) c->Pause();
    return *this;
}
Tween Tween::PlayForward() const {
    if (auto* c = Core()) c->PlayDirection(1);
    return *this;
}
Tween Tween::PlayBackwards() const {
    if (auto* c = Core()) c->PlayDirection(-1);
    return *this;
}
// A killed tween cannot be brought back, as Core is null for it; one that is to be replayed after
// its end needs SetAutoKill(false).
Tween Tween::Restart() const {
    if (auto* c = Core()) c->Restart();
    return *this;
}
void Tween::Complete() const {
    if (auto* c = Core()) c->Complete();
}
void Tween::Kill(bool complete) const {
    if (auto* c = Core()) c->Kill(complete);
}
engine::Task<bool> Tween::Task() const {
    AnimSystem* system = key_ >= 0 ? AnimSystem::Find() : nullptr;
    if (!system) return engine::Task<bool>::FromResult(false);
    // A killed tween keeps its use until the next tween phase: its task says how it ended.
    if (MiniAnimNode* node = system->Resolve(key_, use_)) return node->Task();
    const auto& nodes = system->Nodes();
    const size_t key = static_cast<size_t>(key_);
    // The use is over, so the node is asked how that use ended. key_ cannot be negative here,
    // because system would have been null, so the cast to size_t keeps its value.
    const bool finished = key < nodes.size() && nodes[key]->LastUseFinished(use_);
    return engine::Task<bool>::FromResult(finished);
}

// --- Sequence ---------------------------------------------------------------------------------

Sequence NewSequence(const engine::Owner& owner) {
    // A sequence has no getter or setter of its own; its timeline is filled afterwards by Append,
    // Join, Insert and the callback methods.
    MiniAnimNode* node = MiniAnimation::MiniAnimate::Take(owner);
    if (!node) return {};
    node->BeginSequenceTimeline();
    return Sequence(node);
}

Sequence Sequence::Append(const Tween& tween) const {
    if (auto* c = Core()) c->AppendAfter(tween.Node());
    return *this;
}
Sequence Sequence::Join(const Tween& tween) const {
    if (auto* c = Core()) c->JoinLast(tween.Node());
    return *this;
}
Sequence Sequence::Insert(float atPosition, const Tween& tween) const {
    if (auto* c = Core()) c->Insert(atPosition, tween.Node());
    return *this;
}
Sequence Sequence::AppendInterval(float interval) const {
    if (auto* c = Core()) c->AppendInterval(interval);
    return *this;
}
Sequence Sequence::AppendCallback(std::function<void()> callback) const {
    // The end is read at the moment of the call: after appended tweens of 0.3 s and 0.5 s the
    // callback is placed at 0.8 s, whatever is appended later.
    if (auto* c = Core()) c->AddCallback(c->LoopDuration(), std::move(callback), false);
    return *this;
}
Sequence Sequence::InsertCallback(float atPosition, std::function<void()> callback) const {
    if (auto* c = Core()) c->AddCallback(atPosition, std::move(callback), true);
    return *this;
}
// Repeats the Tween setter to return a Sequence; with the base version the chain would turn into a
// Tween and could not go on with Append.
Sequence Sequence::SetLoops(int loops, LoopType loopType) const {
    Tween::SetLoops(loops, loopType);
    return *this;
}
Sequence Sequence::SetAutoKill(bool autoKill) const {
    Tween::SetAutoKill(autoKill);
    return *this;
}
Sequence Sequence::SetUpdate(bool ignoreTimeScale) const {
    Tween::SetUpdate(ignoreTimeScale);
    return *this;
}
engine::Connection Sequence::OnComplete(const engine::Owner& owner, std::function<void()> action) const {
    return Tween::OnComplete(owner, std::move(action));
}
Sequence Sequence::Pause() const {
    Tween::Pause();
    return *this;
}

// --- values -----------------------------------------------------------------------------------

template <class T>
Tween detail::ToValue(const engine::Owner& owner, std::function<T()> getter, std::function<void(T)> setter, T endValue,
                      float duration) {
    return Make<T>(owner, std::move(getter), std::move(setter), endValue, duration);
}
// The template's body is in this source file, so other files can link against just the types
// instantiated here; a further type needs its own line.
template Tween detail::ToValue<float>(const engine::Owner&, std::function<float()>, std::function<void(float)>, float,
                                      float);
template Tween detail::ToValue<double>(const engine::Owner&, std::function<double()>, std::function<void(double)>,
                                       double, float);
template Tween detail::ToValue<Vector2>(const engine::Owner&, std::function<Vector2()>, std::function<void(Vector2)>,
                                        Vector2, float);
template Tween detail::ToValue<Vector3>(const engine::Owner&, std::function<Vector3()>, std::function<void(Vector3)>,
                                        Vector3, float);
template Tween detail::ToValue<Color>(const engine::Owner&, std::function<Color()>, std::function<void(Color)>, Color,
                                      float);

using props::AxisOf;

Tween DOMove(engine::Transform& t, Vector3 endValue, float duration) {
    return On<props::Position>(t, endValue, duration);
}
Tween DOMoveX(engine::Transform& t, float endValue, float duration) {
    return On<AxisOf<props::Position, 0>>(t, endValue, duration);
}
Tween DOMoveY(engine::Transform& t, float endValue, float duration) {
    return On<AxisOf<props::Position, 1>>(t, endValue, duration);
}
Tween DOMoveZ(engine::Transform& t, float endValue, float duration) {
    return On<AxisOf<props::Position, 2>>(t, endValue, duration);
}
Tween DOLocalMove(engine::Transform& t, Vector3 endValue, float duration) {
    return On<props::LocalPosition>(t, endValue, duration);
}
Tween DOLocalMoveX(engine::Transform& t, float endValue, float duration) {
    return On<AxisOf<props::LocalPosition, 0>>(t, endValue, duration);
}
Tween DOLocalMoveY(engine::Transform& t, float endValue, float duration) {
    return On<AxisOf<props::LocalPosition, 1>>(t, endValue, duration);
}
Tween DOLocalMoveZ(engine::Transform& t, float endValue, float duration) {
    return On<AxisOf<props::LocalPosition, 2>>(t, endValue, duration);
}
Tween DOScale(engine::Transform& t, Vector3 endValue, float duration) {
    return On<props::LocalScale>(t, endValue, duration);
}
// Spreads the number over a vector, so each axis runs from its own start: from (1, 2, 1) to 3, y
// covers 2 to 3. MiniScale with a float drives all three axes from the x scale instead.
Tween DOScale(engine::Transform& t, float endValue, float duration) {
    return On<props::LocalScale>(t, Vector3{endValue, endValue, endValue}, duration);
}
Tween DOScaleX(engine::Transform& t, float endValue, float duration) {
    return On<AxisOf<props::LocalScale, 0>>(t, endValue, duration);
}
Tween DOScaleY(engine::Transform& t, float endValue, float duration) {
    return On<AxisOf<props::LocalScale, 1>>(t, endValue, duration);
}
Tween DOScaleZ(engine::Transform& t, float endValue, float duration) {
    return On<AxisOf<props::LocalScale, 2>>(t, endValue, duration);
}
// ShortestAngles needs the start angles, so it is handed on as a function instead of being applied
// to endValue here.
Tween DORotate(engine::Transform& t, Vector3 endValue, float duration) {
    return On<props::EulerAngles>(t, endValue, duration, &ShortestAngles);
}
Tween DOLocalRotate(engine::Transform& t, Vector3 endValue, float duration) {
    return On<props::LocalEulerAngles>(t, endValue, duration, &ShortestAngles);
}

Tween DOAnchorPos(engine::RectTransform& rect, Vector2 endValue, float duration) {
    return On<props::AnchoredPosition>(rect, endValue, duration);
}
Tween DOAnchorPosX(engine::RectTransform& rect, float endValue, float duration) {
    return On<AxisOf<props::AnchoredPosition, 0>>(rect, endValue, duration);
}
Tween DOAnchorPosY(engine::RectTransform& rect, float endValue, float duration) {
    return On<AxisOf<props::AnchoredPosition, 1>>(rect, endValue, duration);
}
Tween DOSizeDelta(engine::RectTransform& rect, Vector2 endValue, float duration) {
    return On<props::SizeDelta>(rect, endValue, duration);
}
// Writes alpha as well, so a DOFade running on the same image would contend with it for that
// component.
Tween DOColor(engine::Image& image, Color endValue, float duration) {
    return On<props::GraphicColor<engine::Image>>(image, endValue, duration);
}
Tween DOColor(engine::Text& text, Color endValue, float duration) {
    return On<props::GraphicColor<engine::Text>>(text, endValue, duration);
}
Tween DOFade(engine::Image& image, float endAlpha, float duration) {
    return On<props::GraphicAlpha<engine::Image>>(image, endAlpha, duration);
}
Tween DOFade(engine::Text& text, float endAlpha, float duration) {
    return On<props::GraphicAlpha<engine::Text>>(text, endAlpha, duration);
}
Tween DOFade(engine::CanvasGroup& group, float endAlpha, float duration) {
    return On<props::GroupAlpha>(group, endAlpha, duration);
}
Tween DOFillAmount(engine::Image& image, float endValue, float duration) {
    return On<props::FillAmount>(image, endValue, duration);
}
Tween DOVerticalNormalizedPos(engine::ScrollRect& scroll, float endValue, float duration) {
    return On<props::VerticalNormalizedPosition>(scroll, endValue, duration);
}

// --- kill by target ---------------------------------------------------------------------------

int Kill(engine::ObjectId target, bool complete) {
    AnimSystem* system = AnimSystem::Find();
    if (!target || !system) return 0;
    int killed = 0;
    const auto& nodes = system->Nodes();
    // nodes refers to the system's own list, and killing with completion may run callbacks that
    // start tweens and lengthen it, so the loop goes by index and reads the size each round.
    for (size_t i = 0; i < nodes.size(); ++i) {
        MiniAnimNode* node = nodes[i];
        Timeline* t = node->IsUsed() ? node->GetTimeline() : nullptr;
        // Tweens nested in a sequence are left to it, and those already killed are passed over, so
        // the count holds just what this call stopped.
        if (!t || t->IsKilled() || t->IsNested() || !t->Matches(target)) continue;
        t->Kill(complete);
        ++killed;
    }
    return killed;
}

// Goes by the id of the GameObject, so a Transform and a RectTransform on one object name the same
// target.
int DOKill(engine::Transform& transform, bool complete) { return Kill(transform.gameObject().Id(), complete); }
int DOKill(engine::RectTransform& rect, bool complete) { return Kill(rect.gameObject().Id(), complete); }
int DOKill(const engine::Object& target, bool complete) { return Kill(target.Id(), complete); }

// Paused and nested tweens count too, so the number can be higher than the sum of what Kill would
// stop.
int ActiveCount() {
    AnimSystem* system = AnimSystem::Find();
    if (!system) return 0;
    int n = 0;
    for (MiniAnimNode* node : system->Nodes())
        if (node->IsUsed())
            if (Timeline* t = node->GetTimeline(); t && !t->IsKilled()) ++n;
    return n;
}

}  // namespace Tweening
