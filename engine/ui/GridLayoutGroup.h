#pragma once
// Children in cells of one size, row by row from the top left. The column count follows
// the constraint: as many as fit (Flexible), a fixed count of columns, or of rows.
#include <memory>

#include "engine/assets/WithFields.h"
#include "engine/math/Vector.h"
#include "engine/ui/LayoutGroup.h"

namespace engine {

enum class GridConstraint { Flexible, FixedColumnCount, FixedRowCount };

class GridLayoutGroup : public WithFields<GridLayoutGroup, LayoutGroup> {
public:
    GridLayoutGroup() { SetTypeName("GridLayoutGroup"); }

    // Settings
    Vector2 CellSize() const { return cellSize_; }
    void SetCellSize(Vector2 s) { cellSize_ = s; }
    Vector2 Spacing() const { return spacing_; }
    void SetSpacing(Vector2 s) { spacing_ = s; }
    GridConstraint Constraint() const { return constraint_; }
    void SetConstraint(GridConstraint c) { constraint_ = c; }
    int ConstraintCount() const { return constraintCount_; }
    void SetConstraintCount(int n) { constraintCount_ = n < 1 ? 1 : n; }

    void ApplyLayout() override;

    // Template fields
    static void Declare(FieldsOf<GridLayoutGroup>& f);

private:
    Vector2 cellSize_{100.f, 100.f};
    Vector2 spacing_{};
    GridConstraint constraint_ = GridConstraint::Flexible;
    int constraintCount_ = 2;
};

}  // namespace engine
