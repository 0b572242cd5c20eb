#pragma once
// Base of the layout groups: they place their active children with a rectangle, in sibling
// order, inside their own rectangle less the padding. Children are anchored to the group's
// top-left corner and keep their own sizes (the grid gives them its cell size). The layout is
// applied when the group is enabled and again after every frame's updates, and on demand.
#include <memory>
#include <vector>

#include "engine/assets/WithFields.h"
#include "engine/core/Component.h"
#include "engine/math/Vector.h"
#include "engine/ui/Text.h"

namespace engine {

class RectTransform;

struct RectPadding {
    float left = 0;
    float right = 0;
    float top = 0;
    float bottom = 0;
};

class LayoutGroup : public WithFields<LayoutGroup, Behaviour> {
public:
    // Settings
    RectPadding Padding() const { return padding_; }
    void SetPadding(RectPadding p) { padding_ = p; }
    TextAlignment ChildAlignment() const { return alignment_; }
    void SetChildAlignment(TextAlignment a) { alignment_ = a; }

    // Places the children now.
    virtual void ApplyLayout() = 0;

    // Template fields
    static void Declare(FieldsOf<LayoutGroup>& f);

    // Engine callbacks
    void OnEnable() override { ApplyLayout(); }
    void LateUpdate() override { ApplyLayout(); }

protected:
    LayoutGroup() = default;
    std::vector<RectTransform*> LayoutChildren() const;
    // Alignment as fractions: 0 left/top, 0.5 centre, 1 right/bottom.
    float AlignX() const;
    float AlignY() const;
    // Puts a child's top-left corner at (x, y) from the group's inner top-left, y downwards.
    void Place(RectTransform& child, float x, float y, Vector2 size) const;
    // Anchors the child to the top-left corner, keeping or setting its size.
    static void AnchorTopLeft(RectTransform& child, Vector2 size);

private:
    RectPadding padding_;
    TextAlignment alignment_ = TextAlignment::UpperLeft;
};

// Children along one axis with spacing between them.
class HorizontalOrVerticalLayoutGroup : public WithFields<HorizontalOrVerticalLayoutGroup, LayoutGroup> {
public:
    float Spacing() const { return spacing_; }
    void SetSpacing(float s) { spacing_ = s; }

    void ApplyLayout() override;

    // Template fields
    static void Declare(FieldsOf<HorizontalOrVerticalLayoutGroup>& f);

protected:
    explicit HorizontalOrVerticalLayoutGroup(bool vertical) : vertical_(vertical) {}

private:
    bool vertical_;
    float spacing_ = 0;
};

}  // namespace engine
