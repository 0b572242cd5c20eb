/*
 * Places children in equal cells, row by row. ApplyLayout settles the column count first, derives
 * the rows from it, then aligns the whole block inside the padded rect and places each child by
 * its index.
 */
#include "engine/ui/GridLayoutGroup.h"

#include <algorithm>

#include "engine/assets/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void GridLayoutGroup::ApplyLayout() {
    auto* own = gameObject().GetComponent<RectTransform>();
    if (!own) return;
    std::vector<RectTransform*> children = LayoutChildren();
    if (children.empty()) return;
    const int n = static_cast<int>(children.size());
    RectPadding pad = Padding();
    Vector2 inner = own->Size() - Vector2{pad.left + pad.right, pad.top + pad.bottom};

    int columns = 1;
    switch (constraint_) {
        case GridConstraint::FixedColumnCount: columns = constraintCount_; break;
        // Division rounded up: 7 children in 3 rows give (7 + 2) / 3 = 3 columns.
        // SetConstraintCount keeps the divisor at 1 or more.
        case GridConstraint::FixedRowCount: columns = (n + constraintCount_ - 1) / constraintCount_; break;
        case GridConstraint::Flexible: {
            float step = cellSize_.x + spacing_.x;
            // A row has one gap fewer than it has cells, so one spacing is added before dividing:
            // width 320 with cells of 100 and spacing 10 gives 330 / 110 = 3 columns. A step of
            // zero or less cannot be divided by, and puts all children in one row.
            columns = step > 0 ? Mathf::FloorToInt((inner.x + spacing_.x) / step) : n;
            break;
        }
    }
    // Keeps one column even when the rect is narrower than a cell. The empty check above ensures n
    // is at least 1, which std::clamp needs for its bounds.
    columns = std::clamp(columns, 1, n);
    int rows = (n + columns - 1) / columns;
    Vector2 block{columns * cellSize_.x + (columns - 1) * spacing_.x, rows * cellSize_.y + (rows - 1) * spacing_.y};
    // The block moves as a whole, so a last row that is not full still starts at the first column.
    Vector2 start{(inner.x - block.x) * AlignX(), (inner.y - block.y) * AlignY()};
    for (int i = 0; i < n; ++i) {
        int col = i % columns, row = i / columns;
        AnchorTopLeft(*children[i], cellSize_);
        Place(*children[i], start.x + col * (cellSize_.x + spacing_.x), start.y + row * (cellSize_.y + spacing_.y),
              cellSize_);
    }
}

void GridLayoutGroup::Declare(FieldsOf<GridLayoutGroup>& f) {
    f.Field("cellSize", &GridLayoutGroup::cellSize_);
    f.Field("spacing", &GridLayoutGroup::spacing_);
    f.Enum("constraint", &GridLayoutGroup::constraint_, {"Flexible", "FixedColumnCount", "FixedRowCount"});
    f.Field("constraintCount", &GridLayoutGroup::constraintCount_).Set(&GridLayoutGroup::SetConstraintCount);
}

}  // namespace engine
