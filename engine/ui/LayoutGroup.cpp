#include "engine/ui/LayoutGroup.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFields.h"

namespace engine {

std::vector<RectTransform*> LayoutGroup::LayoutChildren() const {
    std::vector<RectTransform*> out;
    for (auto& child : gameObject().Children())
        if (!child->IsDestroyed() && child->ActiveSelf())
            if (auto* rt = child->GetComponent<RectTransform>()) out.push_back(rt);
    return out;
}

float LayoutGroup::AlignX() const { return static_cast<float>(static_cast<int>(alignment_) % 3) * 0.5f; }

float LayoutGroup::AlignY() const { return static_cast<float>(static_cast<int>(alignment_) / 3) * 0.5f; }

void LayoutGroup::AnchorTopLeft(RectTransform& child, Vector2 size) {
    const Vector2 corner{0, 1};
    if (child.AnchorMin() != corner || child.AnchorMax() != corner) child.SetAnchors(corner, corner);
    if (child.SizeDelta() != size) child.SetSizeDelta(size);
}

void LayoutGroup::Place(RectTransform& child, float x, float y, Vector2 size) const {
    Vector2 pivot = child.Pivot();
    Vector2 pos{padding_.left + x + pivot.x * size.x, -(padding_.top + y + (1 - pivot.y) * size.y)};
    if (child.AnchoredPosition() != pos) child.SetAnchoredPosition(pos);
}

void LayoutGroup::ApplyGroupFields(const Json& fields) {
    if (auto it = fields.find("padding"); it != fields.end()) {
        auto numbers = [](const Json& a) {
            for (auto& e : a)
                if (!e.is_number()) return false;
            return true;
        };
        if (it->is_array() && it->size() == 4 && numbers(*it)) {
            padding_ = {(*it)[0].get<float>(), (*it)[1].get<float>(), (*it)[2].get<float>(), (*it)[3].get<float>()};
        } else if (it->is_object()) {
            padding_.left = TemplateContext::Float(*it, "left", padding_.left);
            padding_.right = TemplateContext::Float(*it, "right", padding_.right);
            padding_.top = TemplateContext::Float(*it, "top", padding_.top);
            padding_.bottom = TemplateContext::Float(*it, "bottom", padding_.bottom);
        } else {
            UiFields::Warn(*this, "padding", "is not [left, right, top, bottom]; kept");
        }
    }
    alignment_ = static_cast<TextAlignment>(UiFields::EnumName(
        fields, "childAlignment",
        {"UpperLeft", "UpperCenter", "UpperRight", "MiddleLeft", "MiddleCenter", "MiddleRight", "LowerLeft",
         "LowerCenter", "LowerRight"},
        static_cast<int>(alignment_), *this));
    if (auto e = UiFields::Enabled(fields)) SetEnabled(*e);
}

void LayoutGroup::CopyGroupFields(LayoutGroup& to) const {
    to.padding_ = padding_;
    to.alignment_ = alignment_;
    to.SetEnabled(Enabled());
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
    float total = spacing_ * static_cast<float>(children.size() - 1);
    for (RectTransform* c : children) {
        sizes.push_back(c->Size());
        total += sizes.back()[along];
    }
    float alignAlong = vertical_ ? AlignY() : AlignX();
    float alignAcross = vertical_ ? AlignX() : AlignY();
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

void HorizontalOrVerticalLayoutGroup::ApplyLineFields(const Json& fields) {
    ApplyGroupFields(fields);
    spacing_ = TemplateContext::Float(fields, "spacing", spacing_);
}

void HorizontalOrVerticalLayoutGroup::CopyLineFields(HorizontalOrVerticalLayoutGroup& to) const {
    CopyGroupFields(to);
    to.spacing_ = spacing_;
}

}  // namespace engine
