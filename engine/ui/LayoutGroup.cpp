/*
 * Collects the active children that have a rectangle, pins them to the group's top-left corner and
 * places them in a row or column. LayoutGroup supplies the padding, alignment and placement
 * helpers; the one-line group measures the children, then walks a cursor along its main axis.
 * Positions are worked out with y downwards and turned into anchored positions in Place.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/assets/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace engine {

std::vector<RectTransform*> LayoutGroup::LayoutChildren() const {
    std::vector<RectTransform*> out;
    for (auto& child : gameObject().Children())
        if (!child->IsDestroyed() && child->ActiveSelf())
            if (auto* rt = child->GetComponent<RectTransform>()) out.push_back(rt);
    return out;
}

// Relies on the alignment values running row by row, three to a row: value 5 gives 5 % 3 = 2, so
// 1.0 (right), and in AlignY 5 / 3 = 1, so 0.5 (middle).
float LayoutGroup::AlignX() const { return static_cast<float>(static_cast<int>(alignment_) % 3) * 0.5f; }

float LayoutGroup::AlignY() const { return static_cast<float>(static_cast<int>(alignment_) / 3) * 0.5f; }

void LayoutGroup::AnchorTopLeft(RectTransform& child, Vector2 size) {
    const Vector2 corner{0, 1};
    // Compared before writing because this runs every frame and a rectangle setter rewrites the
    // whole subtree. With both anchors on one point, sizeDelta equals the size.
    if (child.AnchorMin() != corner || child.AnchorMax() != corner) child.SetAnchors(corner, corner);
    if (child.SizeDelta() != size) child.SetSizeDelta(size);
}

void LayoutGroup::Place(RectTransform& child, float x, float y, Vector2 size) const {
    Vector2 pivot = child.Pivot();
    // The anchored position is that of the pivot, with y upwards. With top padding 10, y 0, height
    // 40 and pivot 0.5 it is -(10 + 0 + 20) = -30.
    Vector2 pos{padding_.left + x + pivot.x * size.x, -(padding_.top + y + (1 - pivot.y) * size.y)};
    if (child.AnchoredPosition() != pos) child.SetAnchoredPosition(pos);
}

namespace {
// [left, right, top, bottom] or {"left": .., "right": .., "top": .., "bottom": ..} (missing sides 0).
std::optional<RectPadding> AsPadding(const Json& v) {
    float side[4];
    if (v.is_array() && v.size() == 4) {
        for (size_t i = 0; i < 4; ++i) {
            auto f = read::AsFloat(v[i]);
            if (!f) return std::nullopt;
            side[i] = *f;
        }
    } else if (v.is_object()) {
        int i = 0;
        for (const char* key : {"left", "right", "top", "bottom"}) {
            auto f = Member(v, key, read::Float, 0.f);
            // A side that is present but not a number rejects the whole padding.
            if (!f) return std::nullopt;
            side[i++] = *f;
        }
    } else {
        return std::nullopt;
    }
    return RectPadding{side[0], side[1], side[2], side[3]};
}
constexpr Reader<RectPadding> kPadding{&AsPadding, "[left, right, top, bottom]", nullptr};
}  // namespace

void LayoutGroup::Declare(FieldsOf<LayoutGroup>& f) {
    f.Field("padding", &LayoutGroup::padding_, kPadding);
    f.Enum("childAlignment", &LayoutGroup::alignment_, TextAlignmentNames());
}

// --- one line ---------------------------------------------------------------------------------

void HorizontalOrVerticalLayoutGroup::ApplyLayout() {
    auto* own = gameObject().GetComponent<RectTransform>();
    if (!own) return;
    std::vector<RectTransform*> children = LayoutChildren();
    if (children.empty()) return;
    RectPadding pad = Padding();
    Vector2 inner = own->Size() - Vector2{pad.left + pad.right, pad.top + pad.bottom};
    int along = vertical_ ? 1 : 0, across = 1 - along;

    std::vector<Vector2> sizes;
    // One gap fewer than children; the empty check above keeps the unsigned subtraction from
    // wrapping.
    float total = spacing_ * static_cast<float>(children.size() - 1);
    for (RectTransform* c : children) {
        sizes.push_back(c->Size());
        total += sizes.back()[along];
    }
    float alignAlong = vertical_ ? AlignY() : AlignX();
    float alignAcross = vertical_ ? AlignX() : AlignY();
    // Two children of 100 with spacing 20 total 220; in 300 of room, centred, they start at 40.
    // Children that don't fit give a negative start unless aligned to the left or top.
    float cursor = (inner[along] - total) * alignAlong;
    for (size_t i = 0; i < children.size(); ++i) {
        Vector2 size = sizes[i];
        AnchorTopLeft(*children[i], size);
        Vector2 at;
        at[along] = cursor;
        at[across] = (inner[across] - size[across]) * alignAcross;
        Place(*children[i], at.x, at.y, size);
        cursor += size[along] + spacing_;
    }
}

void HorizontalOrVerticalLayoutGroup::Declare(FieldsOf<HorizontalOrVerticalLayoutGroup>& f) {
    f.Field("spacing", &HorizontalOrVerticalLayoutGroup::spacing_);
}

}  // namespace engine
