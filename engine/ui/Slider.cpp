/*
 * Keeps a number within its range and mirrors it in the anchors of the fill and handle. Value
 * changes from code and from the pointer meet in Set, which clamps, stores, redraws through
 * ShowValue and only then notifies. Pointer positions first become a fraction of the track, then a
 * value. Template loading goes round Set: it writes the fields directly and redraws once at the
 * end.
 */
#include "engine/ui/Slider.h"

#include <cmath>

#include "engine/assets/Fields.h"
#include "engine/core/GameObject.h"

namespace engine {

float Slider::Clamped(float v) const {
    // The limits may be given in either order; a minimum of 10 and a maximum of 0 still clamp to
    // 0..10.
    float lo = Mathf::Min(min_, max_), hi = Mathf::Max(min_, max_);
    v = Mathf::Clamp(v, lo, hi);
    return wholeNumbers_ ? Mathf::Round(v) : v;
}

void Slider::Set(float v, bool notify) {
    float next = Clamped(v);
    // An unchanged value skips the redraw too, so callers that alter the look by other means must
    // call ShowValue themselves.
    if (next == value_) return;
    value_ = next;
    ShowValue();
    if (notify) onValueChanged_.Invoke(value_);
}

void Slider::SetValue(float v) { Set(v, true); }
void Slider::SetValueWithoutNotify(float v) { Set(v, false); }

void Slider::SetMinValue(float v) {
    min_ = v;
    SetValue(value_);
    ShowValue();
}

void Slider::SetMaxValue(float v) {
    max_ = v;
    SetValue(value_);
    // Needed even when the value stays the same: 5 in 0..10 shows at 0.5, but at 0.25 once the
    // maximum is 20.
    ShowValue();
}

void Slider::SetWholeNumbers(bool on) {
    wholeNumbers_ = on;
    SetValue(value_);
}

float Slider::NormalizedValue() const { return Mathf::InverseLerp(min_, max_, value_); }

void Slider::SetNormalizedValue(float n) { SetValue(Mathf::Lerp(min_, max_, n)); }

void Slider::SetDirection(SliderDirection d) {
    direction_ = d;
    ShowValue();
}

void Slider::SetFillRect(RectTransform* r) {
    fill_.Set(r);
    ShowValue();
}

void Slider::SetHandleRect(RectTransform* r) {
    handle_.Set(r);
    ShowValue();
}

// Anchors the parts to fractions of their parents, so they follow a resize without another call.
// At n = 0.25 the fill spans 0..0.25 along the axis, or 0.75..1 when reversed. The handle gets
// both anchors at one point on that axis and spans the whole parent across it.
void Slider::ShowValue() {
    float n = NormalizedValue();
    bool horizontal = direction_ == SliderDirection::LeftToRight || direction_ == SliderDirection::RightToLeft;
    bool reversed = direction_ == SliderDirection::RightToLeft || direction_ == SliderDirection::TopToBottom;
    int axis = horizontal ? 0 : 1;
    if (RectTransform* fill = FillRect()) {
        Vector2 lo = Vector2::zero(), hi = Vector2::one();
        if (reversed)
            lo[axis] = 1 - n;
        else
            hi[axis] = n;
        fill->SetAnchors(lo, hi);
    }
    if (RectTransform* handle = HandleRect()) {
        Vector2 lo = Vector2::zero(), hi = Vector2::one();
        lo[axis] = hi[axis] = reversed ? 1 - n : n;
        handle->SetAnchors(lo, hi);
    }
}

void Slider::SetFromPointer(Vector2 p) {
    // The area the fill moves in is the fill's parent; without a fill, the slider itself.
    RectTransform* area = nullptr;
    // The fill's parent wins, then the handle's. The parts themselves won't do as a measure,
    // because their rectangles move with the value.
    for (RectTransform* r : {FillRect(), HandleRect()})
        if (r && !area) area = r->ParentRect();
    if (!area) area = gameObject().GetComponent<RectTransform>();
    if (!area) return;
    Rect box = area->WorldRect();
    bool horizontal = direction_ == SliderDirection::LeftToRight || direction_ == SliderDirection::RightToLeft;
    float t = horizontal ? (box.width > 0 ? (p.x - box.xMin()) / box.width : 0)
                         : (box.height > 0 ? (p.y - box.yMin()) / box.height : 0);
    // A pointer beyond the track is held to its nearest end. On a track from x = 100 with width
    // 200, a press at 150 gives 0.25, which a right-to-left slider turns into 0.75.
    t = Mathf::Clamp01(t);
    if (direction_ == SliderDirection::RightToLeft || direction_ == SliderDirection::TopToBottom) t = 1 - t;
    SetNormalizedValue(t);
}

void Slider::OnPointerDown(PointerEventData& data) {
    Selectable::OnPointerDown(data);
    if (IsInteractable()) SetFromPointer(data.position);
}

void Slider::OnDrag(PointerEventData& data) {
    if (IsInteractable()) SetFromPointer(data.position);
}

// The value's setter clamps but neither redraws nor notifies, so loading a template does not reach
// the listeners.
void Slider::Declare(FieldsOf<Slider>& f) {
    f.Field("minValue", &Slider::min_).Alias("min");
    f.Field("maxValue", &Slider::max_).Alias("max");
    f.Field("wholeNumbers", &Slider::wholeNumbers_);
    f.Enum("direction", &Slider::direction_, {"LeftToRight", "RightToLeft", "BottomToTop", "TopToBottom"});
    f.Field("fillRect", &Slider::fill_);
    f.Field("handleRect", &Slider::handle_);
    // After the range, which it is clamped to.
    f.Field("value", &Slider::value_).Set([](Slider& s, float v) { s.value_ = s.Clamped(v); }).Show();
}

void Slider::ApplyFields(const Json& fields, TemplateContext& ctx) {
    Selectable::ApplyFields(fields, ctx);
    // Drawn only after the base call has applied the fields, so range, direction and part
    // references are all in place.
    ShowValue();
}

}  // namespace engine
