#pragma once

#include <string>

#include <glm/vec2.hpp>

#include "engine/ui/ControlEnums.h"
#include "engine/ui/LayoutGroup.h"

namespace engine {

// Children in cells of one size, filled row by row (or column by column) from a start corner. The
// number of columns follows the width unless a column or row count is fixed. The block of used
// cells is aligned inside the padding by childAlignment.
class GridLayoutGroup : public LayoutGroup {
public:
    using Corner = GridCorner;
    using Axis = GridAxis;
    using Constraint = GridConstraint;

    Corner startCorner() const { return startCorner_; }
    void SetStartCorner(Corner corner) { SetAndDirty(startCorner_, corner); }
    Axis startAxis() const { return startAxis_; }
    void SetStartAxis(Axis axis) { SetAndDirty(startAxis_, axis); }
    glm::vec2 cellSize() const { return cellSize_; }
    void SetCellSize(glm::vec2 size) { SetAndDirty(cellSize_, size); }
    glm::vec2 spacing() const { return spacing_; }
    void SetSpacing(glm::vec2 spacing) { SetAndDirty(spacing_, spacing); }
    Constraint constraint() const { return constraint_; }
    void SetConstraint(Constraint constraint) { SetAndDirty(constraint_, constraint); }
    int constraintCount() const { return constraintCount_; }
    void SetConstraintCount(int count);  // at least 1

    // The enumerations by name, as templates set them ("upperLeft", "vertical", "fixedColumnCount").
    std::string startCornerName() const;
    void SetStartCornerName(const std::string& name);
    std::string startAxisName() const;
    void SetStartAxisName(const std::string& name);
    std::string constraintName() const;
    void SetConstraintName(const std::string& name);

    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override;

private:
    void SetCellsAlongAxis(int axis);
    // Cells that fit along an axis of this size (at least 1).
    int CellsThatFit(float size, int axis) const;

    Corner startCorner_ = Corner::UpperLeft;
    Axis startAxis_ = Axis::Horizontal;
    glm::vec2 cellSize_{100.0f, 100.0f};
    glm::vec2 spacing_{0.0f, 0.0f};
    Constraint constraint_ = Constraint::Flexible;
    int constraintCount_ = 2;
};

}  // namespace engine
