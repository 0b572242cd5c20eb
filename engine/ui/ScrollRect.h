#pragma once
// A scroll view: a content rectangle moved inside a viewport by drags. Normalized position
// 0 shows the content's left (bottom) end and 1 its right (top) end, as the content's
// overhang beyond the viewport allows. Movement is clamped to the content's ends; there is
// no inertia, so a drag moves the content exactly by the finger's travel.
#include <memory>

#include "engine/assets/WithFields.h"
#include "engine/core/Component.h"
#include "engine/math/Vector.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/RectTransform.h"
#include "engine/core/Event.h"
#include "engine/ui/UiRef.h"

namespace engine {

enum class ScrollMovement { Unrestricted, Elastic, Clamped };

class ScrollRect : public WithFields<ScrollRect, Behaviour>, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
public:
    ScrollRect() { SetTypeName("ScrollRect"); }

    // Parts
    RectTransform* Content() const { return content_.Get(*this); }
    void SetContent(RectTransform* r) { content_.Set(r); }
    // The viewport, or the scroll view's own rectangle when none is set.
    RectTransform* Viewport() const;
    void SetViewport(RectTransform* r) { viewport_.Set(r); }

    // Settings
    bool Horizontal() const { return horizontal_; }
    void SetHorizontal(bool on) { horizontal_ = on; }
    bool Vertical() const { return vertical_; }
    void SetVertical(bool on) { vertical_ = on; }
    ScrollMovement Movement() const { return movement_; }
    void SetMovement(ScrollMovement m) { movement_ = m; }

    // Position
    Vector2 NormalizedPosition() const;
    void SetNormalizedPosition(Vector2 n);
    float HorizontalNormalizedPosition() const { return NormalizedAxis(0); }
    void SetHorizontalNormalizedPosition(float n) { SetNormalizedAxis(0, n); }
    float VerticalNormalizedPosition() const { return NormalizedAxis(1); }
    void SetVerticalNormalizedPosition(float n) { SetNormalizedAxis(1, n); }
    Sink<Vector2> OnValueChanged() { return onValueChanged_; }
    bool IsDragging() const { return dragging_; }

    // Pointer events
    void OnBeginDrag(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;
    void OnEndDrag(PointerEventData& data) override;
    void OnDisable() override { dragging_ = false; }

    // Template fields
    static void Declare(FieldsOf<ScrollRect>& f);

private:
    float NormalizedAxis(int axis) const;
    void SetNormalizedAxis(int axis, float n);
    // Pixels on screen to the content's anchored units.
    Vector2 ContentUnitsPerPixel() const;

    UiRef<RectTransform> content_;
    UiRef<RectTransform> viewport_;
    bool horizontal_ = true;
    bool vertical_ = true;
    ScrollMovement movement_ = ScrollMovement::Clamped;
    bool dragging_ = false;
    Event<Vector2> onValueChanged_;
};

}  // namespace engine
