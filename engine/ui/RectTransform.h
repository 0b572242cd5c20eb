#pragma once
// Layout rectangle of a UI object, on top of its Transform.
//
// The rectangle follows the parent's rectangle through the anchors: the anchor corners are
// fractions of the parent's size, the size is the anchors' span plus sizeDelta, and the pivot
// sits at anchoredPosition from the anchor reference point (the point of the anchor span at
// the pivot's fraction). With anchors (0,0)-(1,1) and zero offsets the rectangle fills its parent.
//
// The Transform stays the truth for world placement (tweens and game code move it directly);
// the two are kept in step: a direct move of the Transform becomes the new anchored position
// the next time the rectangle is read, and a change of a parent's rectangle moves the children
// so that their anchored positions hold. A root canvas drives its own rectangle from the screen,
// so world coordinates under it are screen pixels with the origin at the bottom left.
#include <memory>

#include "engine/assets/WithFields.h"
#include "engine/core/Component.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector.h"

namespace engine {

class Canvas;
class GameObject;

enum class RectAxis { Horizontal, Vertical };

class RectTransform : public WithFields<RectTransform, Component> {
public:
    RectTransform() { SetTypeName("RectTransform"); }
    // The object's rectangle, added with the defaults when it has none.
    static RectTransform& Of(GameObject& object);

    // Anchors, pivot and size
    Vector2 AnchorMin() const { return anchorMin_; }
    void SetAnchorMin(Vector2 v);
    Vector2 AnchorMax() const { return anchorMax_; }
    void SetAnchorMax(Vector2 v);
    void SetAnchors(Vector2 min, Vector2 max);
    Vector2 Pivot() const { return pivot_; }
    void SetPivot(Vector2 v);
    Vector2 SizeDelta() const { return sizeDelta_; }
    void SetSizeDelta(Vector2 v);
    // Sets the size along one axis, keeping the anchors.
    void SetSizeWithCurrentAnchors(RectAxis axis, float size);
    // Anchors (0,0)-(1,1), zero offsets: the rectangle covers its parent.
    void FillParent();

    // Position
    Vector2 AnchoredPosition() const;
    void SetAnchoredPosition(Vector2 v);
    // With the Transform's local z.
    Vector3 AnchoredPosition3D() const;
    void SetAnchoredPosition3D(Vector3 v);
    // Lower-left corner relative to the lower-left anchor; upper-right relative to the upper-right.
    Vector2 OffsetMin() const;
    void SetOffsetMin(Vector2 v);
    Vector2 OffsetMax() const;
    void SetOffsetMax(Vector2 v);

    // Computed rectangles
    // In the parent's space (the parent's pivot is the origin).
    Rect GetRect() const;
    // In this object's own space (its pivot is the origin).
    Rect LocalRect() const;
    Vector2 Size() const;
    float Width() const { return Size().x; }
    float Height() const { return Size().y; }
    // Screen pixels after the canvas scaler; the bounding box when rotated.
    Rect WorldRect() const;
    bool ContainsScreenPoint(Vector2 screenPoint) const;
    // A screen point in this rectangle's own space (pivot at the origin), and back.
    Vector2 ScreenToLocalPoint(Vector2 screenPoint) const;
    Vector2 LocalToScreenPoint(Vector2 localPoint) const;
    RectTransform* ParentRect() const;

    // Template fields
    static void Declare(FieldsOf<RectTransform>& f);
    void ApplyFields(const Json& fields, TemplateContext& ctx) override;

private:
    friend class Canvas;

    Vector2 ComputeSize() const;
    Rect ParentLocalRect() const;
    Vector2 AnchorReference(const Rect& parentRect) const;
    // Adopts a direct move of the Transform, or puts the Transform where the layout says.
    void Sync() const;
    void WriteTransform();
    void EnsureLayout() const;
    void SyncChain() const;  // every rectangle from the root down to this one
    // A change that may move the children: capture them first, re-place them after.
    template <class Change>
    void ChangeRect(Change&& change);
    // The corner moves of SetOffsetMin and SetOffsetMax, without the re-layout around them.
    void MoveOffsetMin(Vector2 v);
    void MoveOffsetMax(Vector2 v);
    static void SyncTree(GameObject& object);
    static void WriteTree(GameObject& object);

    Vector2 anchorMin_{0.5f, 0.5f};
    Vector2 anchorMax_{0.5f, 0.5f};
    Vector2 pivot_{0.5f, 0.5f};
    Vector2 sizeDelta_{100.f, 100.f};
    mutable Vector2 anchoredPosition_{};
    mutable Vector2 writtenLocal_{};  // the Transform's local x, y as last written or adopted
    mutable bool synced_ = false;     // false until the Transform was first adopted
};

}  // namespace engine
