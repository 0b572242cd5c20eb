/*
 * Scrolls by changing the content's anchored position, either from pointer deltas or from a
 * requested normalized position. Both routes measure the content and the viewport as world
 * rectangles in screen pixels, then convert the needed shift into anchored units through the scale
 * of the content's parent. A drag counts only between OnBeginDrag, which raises dragging_, and
 * OnEndDrag or OnDisable, which lower it. Listeners are told after the content has moved.
 */
#include "engine/ui/ScrollRect.h"

#include "engine/assets/Fields.h"
#include "engine/core/GameObject.h"

namespace engine {

RectTransform* ScrollRect::Viewport() const {
    if (RectTransform* v = viewport_.Get(*this)) return v;
    return gameObject().GetComponent<RectTransform>();
}

// Divides the content's overhang below the viewport's low edge by the total overhang. With a
// viewport from 0 to 100 and content from -50 to 250, 200 pixels are hidden and the result is 50 /
// 200 = 0.25. The result is not clamped, which OnDrag relies on to notice an overshoot.
float ScrollRect::NormalizedAxis(int axis) const {
    RectTransform* content = Content();
    RectTransform* view = Viewport();
    if (!content || !view) return 0;
    Rect c = content->WorldRect(), v = view->WorldRect();
    float hidden = c.size()[axis] - v.size()[axis];
    // Content that fits has no overhang to divide by, so the answer is just one end or the other.
    if (hidden <= 0) return v.min()[axis] > c.min()[axis] ? 1.f : 0.f;
    return (v.min()[axis] - c.min()[axis]) / hidden;
}

Vector2 ScrollRect::NormalizedPosition() const { return {NormalizedAxis(0), NormalizedAxis(1)}; }

Vector2 ScrollRect::ContentUnitsPerPixel() const {
    RectTransform* content = Content();
    Transform* parent = content ? content->transform().Parent() : nullptr;
    Vector3 s = parent ? parent->LossyScale() : Vector3::one();
    // A parent scale of 2 gives 0.5 units per pixel; a zero scale gives 0, so nothing moves on
    // that axis instead of dividing by zero.
    return {s.x != 0 ? 1 / s.x : 0, s.y != 0 ? 1 / s.y : 0};
}

void ScrollRect::SetNormalizedAxis(int axis, float n) {
    RectTransform* content = Content();
    RectTransform* view = Viewport();
    if (!content || !view) return;
    Rect c = content->WorldRect(), v = view->WorldRect();
    float hidden = c.size()[axis] - v.size()[axis];
    // Inverse of NormalizedAxis: with 200 pixels hidden and the viewport starting at 0, n = 0.5
    // puts the content's low edge at -100. n is used as given, without a clamp.
    float wantMin = v.min()[axis] - n * hidden;
    float pixels = wantMin - c.min()[axis];
    if (pixels == 0) return;
    Vector2 pos = content->AnchoredPosition();
    pos[axis] += pixels * ContentUnitsPerPixel()[axis];
    content->SetAnchoredPosition(pos);
    onValueChanged_.Invoke(NormalizedPosition());
}

void ScrollRect::SetNormalizedPosition(Vector2 n) {
    // Each axis notifies on its own, so a change on both invokes the listeners twice, the first
    // time with the old vertical position.
    SetNormalizedAxis(0, n.x);
    SetNormalizedAxis(1, n.y);
}

void ScrollRect::OnBeginDrag(PointerEventData&) {
    if (IsActiveAndEnabled() && Content()) dragging_ = true;
}

void ScrollRect::OnDrag(PointerEventData& data) {
    RectTransform* content = Content();
    if (!dragging_ || !content) return;
    RectTransform* view = Viewport();
    Vector2 before = content->AnchoredPosition();
    Vector2 units = ContentUnitsPerPixel();
    Vector2 pos = before;
    bool axes[2] = {horizontal_, vertical_};
    for (int a = 0; a < 2; ++a)
        if (axes[a]) pos[a] += data.delta[a] * units[a];
    content->SetAnchoredPosition(pos);
    // The delta is applied first and the overshoot taken back afterwards, so the rectangles must
    // be measured after the move. Elastic and Clamped share this path.
    if (movement_ != ScrollMovement::Unrestricted && view) {
        Rect c = content->WorldRect(), v = view->WorldRect();
        for (int a = 0; a < 2; ++a) {
            if (!axes[a]) continue;
            if (c.size()[a] <= v.size()[a]) {
                // Content that fits does not move on that axis.
                Vector2 p = content->AnchoredPosition();
                p[a] = before[a];
                content->SetAnchoredPosition(p);
                continue;
            }
            float n = NormalizedAxis(a);
            if (n < 0 || n > 1) {
                Vector2 p = content->AnchoredPosition();
                float hidden = c.size()[a] - v.size()[a];
                // Content dragged to 30..330 over a viewport of 0..100 has n = -0.15; clamped to
                // 0, it wants its low edge at 0 and goes back 30 pixels.
                float wantMin = v.min()[a] - Mathf::Clamp01(n) * hidden;
                p[a] += (wantMin - c.min()[a]) * units[a];
                content->SetAnchoredPosition(p);
            }
        }
    }
    // Compared with the position before the drag, so pulling against an end that holds the content
    // stays silent.
    if (content->AnchoredPosition() != before) onValueChanged_.Invoke(NormalizedPosition());
}

void ScrollRect::OnEndDrag(PointerEventData&) { dragging_ = false; }

void ScrollRect::Declare(FieldsOf<ScrollRect>& f) {
    f.Field("content", &ScrollRect::content_);
    f.Field("viewport", &ScrollRect::viewport_);
    f.Field("horizontal", &ScrollRect::horizontal_);
    f.Field("vertical", &ScrollRect::vertical_);
    f.Enum("movementType", &ScrollRect::movement_, {"Unrestricted", "Elastic", "Clamped"});
    f.Shown("position", &ScrollRect::NormalizedPosition, &read::ShowVector2);
}

}  // namespace engine
