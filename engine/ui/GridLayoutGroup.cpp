/*
 * Measures a grid of equal cells and then places the children in it. The two CalculateLayoutInput
 * methods turn the child count into columns and rows and report the resulting lengths, while the
 * two SetLayout methods share SetCellsAlongAxis. Order matters: the height of a flexible grid
 * depends on the width it was given, so the horizontal sizes must be set before the vertical input
 * is calculated. Positions are written in the vertical pass alone, when both sizes are known.
 */
#include "engine/ui/GridLayoutGroup.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "engine/object/Log.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/ControlEnums.h"

namespace engine {

namespace {

// Rounds up, so a part-filled line counts as a whole one: 7 cells in lines of 3 give (7 + 2) / 3 =
// 3.
int CeilDiv(int a, int b) {
    return b <= 0 ? a : (a + b - 1) / b;
}

// The length of `cells` cells in a line, padding included; just the padding for none.
float LineLength(float padding, float cell, float spacing, int cells) {
    // Three cells of 100 with spacing 10 and padding 20 give 20 + 330 - 10 = 340, as the last cell
    // has no gap after it.
    return cells > 0 ? padding + (cell + spacing) * static_cast<float>(cells) - spacing : padding;
}

}  // namespace

void GridLayoutGroup::SetConstraintCount(int count) {
    // The count later serves as a divisor and as a line length, so it must not fall below 1.
    SetAndDirty(constraintCount_, std::max(1, count));
}

std::string GridLayoutGroup::startCornerName() const {
    return std::string(ToString(startCorner_));
}
// An unknown name keeps the current corner and logs a warning; the axis and constraint setters
// below do the same.
void GridLayoutGroup::SetStartCornerName(const std::string& name) {
    if (auto v = ParseGridCorner(name))
        SetStartCorner(*v);
    else
        Log::Warning("grid layout: unknown startCorner '{}'", name);
}
std::string GridLayoutGroup::startAxisName() const {
    return std::string(ToString(startAxis_));
}
void GridLayoutGroup::SetStartAxisName(const std::string& name) {
    if (auto v = ParseGridAxis(name))
        SetStartAxis(*v);
    else
        Log::Warning("grid layout: unknown startAxis '{}'", name);
}
std::string GridLayoutGroup::constraintName() const {
    return std::string(ToString(constraint_));
}
void GridLayoutGroup::SetConstraintName(const std::string& name) {
    if (auto v = ParseGridConstraint(name))
        SetConstraint(*v);
    else
        Log::Warning("grid layout: unknown constraint '{}'", name);
}

// Adding one spacing to the room makes up for the last cell's missing gap: 320 units with cells of
// 100 and spacing 10 give 330 / 110 = 3 cells, not 2.
int GridLayoutGroup::CellsThatFit(float size, int axis) const {
    const float step = cellSize_[axis] + spacing_[axis];
    if (step <= 0.0f) return INT_MAX;
    // The last cell needs no spacing after it; the small slack keeps exact fits from rounding away.
    const float fit = std::floor((size - PaddingOnAxis(axis) + spacing_[axis] + 0.001f) / step);
    // The cap comes before the cast because converting a float beyond the int range is undefined.
    // A rect too small for one cell still yields 1.
    return std::max(1, static_cast<int>(std::min(fit, static_cast<float>(INT_MAX / 2))));
}

void GridLayoutGroup::CalculateLayoutInputHorizontal() {
    LayoutGroup::CalculateLayoutInputHorizontal();
    const int count = static_cast<int>(rectChildren().size());
    int minColumns = 1, preferredColumns = 1;
    if (constraint_ == Constraint::FixedColumnCount) {
        minColumns = preferredColumns = constraintCount_;
    } else if (constraint_ == Constraint::FixedRowCount) {
        minColumns = preferredColumns = CeilDiv(count, constraintCount_);
    } else {
        // A flexible grid can shrink to one column but prefers a roughly square block: 10 children
        // ask for 4 columns.
        preferredColumns = std::max(1, static_cast<int>(std::ceil(std::sqrt(static_cast<float>(count)))));
    }
    SetLayoutInputForAxis(LineLength(PaddingOnAxis(0), cellSize_.x, spacing_.x, minColumns),
                          LineLength(PaddingOnAxis(0), cellSize_.x, spacing_.x, preferredColumns), -1.0f, 0);
}

// Minimum and preferred height are the same, so the grid offers no range to shrink in. With 3
// columns fitting the current width, 7 children need 3 rows.
void GridLayoutGroup::CalculateLayoutInputVertical() {
    const int count = static_cast<int>(rectChildren().size());
    int rows = 1;
    if (constraint_ == Constraint::FixedColumnCount)
        rows = CeilDiv(count, constraintCount_);
    else if (constraint_ == Constraint::FixedRowCount)
        rows = constraintCount_;
    else
        rows = CeilDiv(count, CellsThatFit(OwnSize().x, 0));
    const float space = LineLength(PaddingOnAxis(1), cellSize_.y, spacing_.y, rows);
    SetLayoutInputForAxis(space, space, -1.0f, 1);
}

void GridLayoutGroup::SetLayoutHorizontal() {
    SetCellsAlongAxis(0);
}

void GridLayoutGroup::SetLayoutVertical() {
    SetCellsAlongAxis(1);
}

void GridLayoutGroup::SetCellsAlongAxis(int axis) {
    const auto& children = rectChildren();
    const int count = static_cast<int>(children.size());
    // The horizontal pass only sizes the cells: where they go needs the height as well.
    if (axis == 0) {
        for (RectTransform* child : children) {
            // Both anchors sit on the parent's top left corner, so the size delta is the cell size
            // itself and does not stretch with the parent.
            child->SetAnchorMin({0.0f, 1.0f});
            child->SetAnchorMax({0.0f, 1.0f});
            child->SetSizeDelta(cellSize_);
        }
        return;
    }
    // The clamps below use the child count as their upper bound, which must not be under their
    // lower bound of 1.
    if (count == 0) return;

    const glm::vec2 size = OwnSize();
    int columns = 1, rows = 1;
    if (constraint_ == Constraint::FixedColumnCount) {
        columns = constraintCount_;
        rows = CeilDiv(count, columns);
    } else if (constraint_ == Constraint::FixedRowCount) {
        rows = constraintCount_;
        columns = CeilDiv(count, rows);
    } else {
        columns = CellsThatFit(size.x, 0);
        rows = CellsThatFit(size.y, 1);
    }

    const bool rowFirst = startAxis_ == Axis::Horizontal;
    const int perLine = rowFirst ? columns : rows;
    int usedColumns, usedRows;
    if (rowFirst) {
        // Only cells in use count towards the aligned block: if 5 columns fit but there are 3
        // children, the block is 3 wide and is centred as such.
        usedColumns = std::clamp(columns, 1, count);
        usedRows = std::clamp(rows, 1, std::max(1, CeilDiv(count, perLine)));
    } else {
        usedRows = std::clamp(rows, 1, count);
        usedColumns = std::clamp(columns, 1, std::max(1, CeilDiv(count, perLine)));
    }
    const glm::vec2 required{
        static_cast<float>(usedColumns) * cellSize_.x + static_cast<float>(usedColumns - 1) * spacing_.x,
        static_cast<float>(usedRows) * cellSize_.y + static_cast<float>(usedRows - 1) * spacing_.y};
    const glm::vec2 start{GetStartOffset(0, required.x), GetStartOffset(1, required.y)};
    // The corner is read as a number: odd values start at the right, 2 and 3 at the bottom.
    // Reordering the enumerators would change the fill direction.
    const bool fromRight = static_cast<int>(startCorner_) % 2 == 1;
    const bool fromBottom = static_cast<int>(startCorner_) / 2 == 1;

    for (int i = 0; i < count; ++i) {
        int x = rowFirst ? i % perLine : i / perLine;
        int y = rowFirst ? i / perLine : i % perLine;
        // Mirroring inside the used block keeps a short last line against the start corner: with 3
        // columns filled from the right, child 3 goes to column 2 and child 4 to column 1.
        if (fromRight) x = usedColumns - 1 - x;
        if (fromBottom) y = usedRows - 1 - y;
        RectTransform& child = *children[static_cast<std::size_t>(i)];
        SetChildAlongAxis(child, 0, start.x + (cellSize_.x + spacing_.x) * static_cast<float>(x),
                          cellSize_.x);
        SetChildAlongAxis(child, 1, start.y + (cellSize_.y + spacing_.y) * static_cast<float>(y),
                          cellSize_.y);
    }
}

}  // namespace engine
