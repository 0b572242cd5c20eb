/*
 * Turns anchors, pivot, sizeDelta and anchored position into a local Transform position, and back.
 * Sizes are computed on demand up the parent chain, while positions live both here and in the
 * Transform, with writtenLocal_ remembering the last value written so Sync can tell which side
 * moved. Reads refresh the canvas layout and, where position matters, sync first. Changes to the
 * rectangle's shape go through ChangeRect, which syncs the subtree, applies the change and writes
 * the subtree back.
 */
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <vector>

#include "engine/assets/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"

namespace engine {

// Asking adds the component when the object has none, so the result is always usable.
RectTransform& RectTransform::Of(GameObject& object) {
    if (auto* rt = object.GetComponent<RectTransform>()) return *rt;
    return *object.AddComponent<RectTransform>();
}

// --- layout math ----------------------------------------------------------------------------

RectTransform* RectTransform::ParentRect() const {
    // Only the direct parent counts: a plain object in between cuts the link, and the anchors then
    // stretch over a zero size.
    GameObject* parent = gameObject().ParentObject();
    return parent ? parent->GetComponent<RectTransform>() : nullptr;
}

Vector2 RectTransform::ComputeSize() const {
    RectTransform* parent = ParentRect();
    Vector2 parentSize = parent ? parent->ComputeSize() : Vector2::zero();
    // With a parent 400 wide, anchors 0.25 to 0.75 and sizeDelta 20, the width is 400 * 0.5 + 20 =
    // 220.
    return parentSize * (anchorMax_ - anchorMin_) + sizeDelta_;
}

Rect RectTransform::ParentLocalRect() const {
    RectTransform* parent = ParentRect();
    if (!parent) return Rect{};
    Vector2 size = parent->ComputeSize();
    return Rect(-parent->pivot_ * size, size);
}

Vector2 RectTransform::AnchorReference(const Rect& parentRect) const {
    // The reference is the point at the pivot's fraction of the anchor box. For a parent from -200
    // to 200, anchors 0.25 and 0.75 give -100 and 100, and pivot 0.5 gives 0.
    Vector2 minPos = parentRect.min() + parentRect.size() * anchorMin_;
    Vector2 maxPos = parentRect.min() + parentRect.size() * anchorMax_;
    return minPos + (maxPos - minPos) * pivot_;
}

void RectTransform::EnsureLayout() const {
    // The topmost canvas drives the whole tree from the screen; it re-checks cheaply.
    Canvas* root = nullptr;
    // The walk goes on to the root without stopping, so the last canvas found is the topmost.
    for (GameObject* g = &gameObject(); g; g = g->ParentObject())
        if (auto* c = g->GetComponent<Canvas>()) root = c;
    if (root) root->RefreshLayout();
}

void RectTransform::Sync() const {
    Transform& t = transform();
    Vector3 local = t.LocalPosition();
    Vector2 l{local.x, local.y};
    Vector2 ref = AnchorReference(ParentLocalRect());
    // An outside move wins over a parent change. With reference 0 and anchored position 10, a
    // tween to 30 makes the anchored position 30; if instead the reference shifts to 50, the
    // Transform is rewritten to 60. The first sync takes the Transform's position as it stands.
    if (!synced_ || l != writtenLocal_) {
        // Someone moved the Transform (a tween, a re-parent): that is the new position.
        anchoredPosition_ = l - ref;
        writtenLocal_ = l;
        synced_ = true;
        return;
    }
    Vector2 expected = ref + anchoredPosition_;
    if (expected != l) {
        // The parent's rectangle changed behind our back: hold the anchored position.
        t.SetLocalPosition({expected.x, expected.y, local.z});
        writtenLocal_ = expected;
    }
}

void RectTransform::WriteTransform() {
    Transform& t = transform();
    Vector2 l = AnchorReference(ParentLocalRect()) + anchoredPosition_;
    t.SetLocalPosition({l.x, l.y, t.LocalPosition().z});
    writtenLocal_ = l;
    synced_ = true;
}

// Goes through objects without a rectangle too, since rectangles may sit below them.
void RectTransform::SyncTree(GameObject& object) {
    if (auto* rt = object.GetComponent<RectTransform>()) rt->Sync();
    for (auto& child : object.Children())
        if (!child->IsDestroyed()) SyncTree(*child);
}

void RectTransform::WriteTree(GameObject& object) {
    if (auto* rt = object.GetComponent<RectTransform>()) rt->WriteTransform();
    for (auto& child : object.Children())
        if (!child->IsDestroyed()) WriteTree(*child);
}

template <class Change>
void RectTransform::ChangeRect(Change&& change) {
    EnsureLayout();
    // Outside moves must be read against the old geometry. Once the change is made the references
    // differ, and a moved Transform would convert to the wrong anchored position. The subtree is
    // included because the children's references depend on this rectangle's size and pivot.
    SyncTree(gameObject());
    change();
    WriteTree(gameObject());
}

// --- setters --------------------------------------------------------------------------------

void RectTransform::SetAnchorMin(Vector2 v) {
    ChangeRect([&] { anchorMin_ = v; });
}

void RectTransform::SetAnchorMax(Vector2 v) {
    ChangeRect([&] { anchorMax_ = v; });
}

void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
    ChangeRect([&] {
        anchorMin_ = min;
        anchorMax_ = max;
    });
}

void RectTransform::SetPivot(Vector2 v) {
    ChangeRect([&] { pivot_ = v; });
}

void RectTransform::SetSizeDelta(Vector2 v) {
    ChangeRect([&] { sizeDelta_ = v; });
}

void RectTransform::SetSizeWithCurrentAnchors(RectAxis axis, float size) {
    ChangeRect([&] {
        RectTransform* parent = ParentRect();
        Vector2 parentSize = parent ? parent->ComputeSize() : Vector2::zero();
        int i = axis == RectAxis::Horizontal ? 0 : 1;
        // Solves ComputeSize for sizeDelta: size 100 in a parent 400 wide with anchors 0 to 0.5
        // gives 100 - 200 = -100.
        sizeDelta_[i] = size - parentSize[i] * (anchorMax_[i] - anchorMin_[i]);
    });
}

void RectTransform::FillParent() {
    ChangeRect([&] {
        anchorMin_ = Vector2::zero();
        anchorMax_ = Vector2::one();
        sizeDelta_ = Vector2::zero();
        anchoredPosition_ = Vector2::zero();
    });
}

Vector2 RectTransform::AnchoredPosition() const {
    EnsureLayout();
    Sync();
    return anchoredPosition_;
}

void RectTransform::SetAnchoredPosition(Vector2 v) {
    EnsureLayout();
    // No Sync first: the new value replaces whatever x and y the Transform was moved to.
    anchoredPosition_ = v;
    WriteTransform();
}

Vector3 RectTransform::AnchoredPosition3D() const {
    Vector2 p = AnchoredPosition();
    return {p.x, p.y, transform().LocalPosition().z};
}

void RectTransform::SetAnchoredPosition3D(Vector3 v) {
    Vector3 local = transform().LocalPosition();
    // Only z is written here; WriteTransform then reads it back and keeps it while setting x and
    // y.
    transform().SetLocalPosition({local.x, local.y, v.z});
    SetAnchoredPosition({v.x, v.y});
}

Vector2 RectTransform::OffsetMin() const { return AnchoredPosition() - sizeDelta_ * pivot_; }

Vector2 RectTransform::OffsetMax() const { return AnchoredPosition() + sizeDelta_ * (Vector2::one() - pivot_); }

// Moves the minimum corner and leaves the maximum one in place. With size 100, pivot 0.5 and
// position 0 the corner is at -50; moving it to -30 gives offset 20, size 80 and position 10, so
// the far corner stays at 50. Works on the raw members, so it needs them synced, as ChangeRect
// does.
void RectTransform::MoveOffsetMin(Vector2 v) {
    Vector2 offset = v - (anchoredPosition_ - sizeDelta_ * pivot_);
    sizeDelta_ -= offset;
    anchoredPosition_ += offset * (Vector2::one() - pivot_);
}

void RectTransform::MoveOffsetMax(Vector2 v) {
    Vector2 offset = v - (anchoredPosition_ + sizeDelta_ * (Vector2::one() - pivot_));
    sizeDelta_ += offset;
    // The position moves by the pivot's share of the growth, which keeps the minimum corner still.
    anchoredPosition_ += offset * pivot_;
}

void RectTransform::SetOffsetMin(Vector2 v) {
    ChangeRect([&] { MoveOffsetMin(v); });
}

void RectTransform::SetOffsetMax(Vector2 v) {
    ChangeRect([&] { MoveOffsetMax(v); });
}

// --- computed rectangles ---------------------------------------------------------------------

Rect RectTransform::GetRect() const {
    EnsureLayout();
    Sync();
    Vector2 size = ComputeSize();
    Vector2 pivotPos = AnchorReference(ParentLocalRect()) + anchoredPosition_;
    // In the parent's local space, unlike LocalRect, which is measured from this rectangle's own
    // pivot.
    return Rect(pivotPos - pivot_ * size, size);
}

Rect RectTransform::LocalRect() const {
    EnsureLayout();
    Vector2 size = ComputeSize();
    return Rect(-pivot_ * size, size);
}

Vector2 RectTransform::Size() const {
    EnsureLayout();
    return ComputeSize();
}

void RectTransform::SyncChain() const {
    // Placement comes from the Transforms, so bring every rectangle above us in step first.
    EnsureLayout();
    std::vector<const RectTransform*> chain;
    for (const GameObject* g = &gameObject(); g; g = g->ParentObject())
        if (auto* rt = g->GetComponent<RectTransform>()) chain.push_back(rt);
    // Collected from here upwards, synced from the root down.
    for (auto i = chain.rbegin(); i != chain.rend(); ++i) (*i)->Sync();
}

Vector2 RectTransform::ScreenToLocalPoint(Vector2 screenPoint) const {
    SyncChain();
    // The rectangle's own world z is used for the point, as a screen point has no depth.
    Vector3 p = transform().InverseTransformPoint({screenPoint.x, screenPoint.y, transform().Position().z});
    return {p.x, p.y};
}

Vector2 RectTransform::LocalToScreenPoint(Vector2 localPoint) const {
    SyncChain();
    Vector3 p = transform().TransformPoint({localPoint.x, localPoint.y, 0});
    return {p.x, p.y};
}

Rect RectTransform::WorldRect() const {
    SyncChain();

    Vector2 size = ComputeSize();
    Rect local(-pivot_ * size, size);
    const Transform& t = transform();
    // All four corners are transformed because rotation can make any of them the extreme one; the
    // result is the upright box around them.
    Vector2 corners[4] = {local.min(), {local.xMax(), local.yMin()}, local.max(), {local.xMin(), local.yMax()}};
    Vector2 lo{Mathf::Infinity, Mathf::Infinity}, hi{Mathf::NegativeInfinity, Mathf::NegativeInfinity};
    for (Vector2 c : corners) {
        Vector3 w = t.TransformPoint({c.x, c.y, 0});
        lo = Vector2::Min(lo, {w.x, w.y});
        hi = Vector2::Max(hi, {w.x, w.y});
    }
    return Rect::MinMaxRect(lo.x, lo.y, hi.x, hi.y);
}

bool RectTransform::ContainsScreenPoint(Vector2 p) const {
    Rect r = WorldRect();
    // The maximum edges are excluded, so of two rectangles sharing an edge only one takes a point
    // on it.
    return p.x >= r.xMin() && p.x < r.xMax() && p.y >= r.yMin() && p.y < r.yMax();
}

// --- template and copy ------------------------------------------------------------------------

void RectTransform::Declare(FieldsOf<RectTransform>& f) {
    f.Field("anchorMin", &RectTransform::anchorMin_);
    f.Field("anchorMax", &RectTransform::anchorMax_);
    f.Field("pivot", &RectTransform::pivot_);
    f.Field("sizeDelta", &RectTransform::sizeDelta_);
    f.Field("anchoredPosition", &RectTransform::anchoredPosition_);
    // Corners over the size and position above, as a designer stretches a rectangle.
    f.Action("offsetMin", read::Vec2, &RectTransform::MoveOffsetMin);
    f.Action("offsetMax", read::Vec2, &RectTransform::MoveOffsetMax);
    // The copy holds its anchored position against its new parent, as the original's Transform
    // last placed it.
    f.BeforeCopy([](const RectTransform& from, RectTransform& to) {
        // Brings the source's anchored position up to date before it is copied. Carrying
        // writtenLocal_ over stops the copy's first Sync from taking an unchanged Transform for an
        // outside move.
        from.Sync();
        to.writtenLocal_ = from.writtenLocal_;
        to.synced_ = from.synced_;
    });
}

void RectTransform::ApplyFields(const Json& fields, TemplateContext& ctx) {
    // The fields write the members directly, so the whole set runs as one change and the
    // Transforms are rewritten once at the end.
    ChangeRect([&] { Component::ApplyFields(fields, ctx); });
}

}  // namespace engine
