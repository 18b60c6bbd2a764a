#pragma once

#include "engine/ui/LayoutGroup.h"

namespace engine {

// Children in one row or one column, `spacing` apart. Along the row each child gets its min size,
// grows towards its preferred size as room allows, and then shares what is left by its flexible
// size; across the row it takes the inner size up to its preferred size (all of it when flexible).
// Without control of a size a child keeps its own and is aligned inside the space it would get;
// force-expand makes every child at least 1 flexible on that axis.
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    float spacing() const { return spacing_; }
    void SetSpacing(float spacing) { SetAndDirty(spacing_, spacing); }
    bool childForceExpandWidth() const { return forceExpand_[0]; }
    void SetChildForceExpandWidth(bool on) { SetAndDirty(forceExpand_[0], on); }
    bool childForceExpandHeight() const { return forceExpand_[1]; }
    void SetChildForceExpandHeight(bool on) { SetAndDirty(forceExpand_[1], on); }
    bool childControlWidth() const { return controlSize_[0]; }
    void SetChildControlWidth(bool on) { SetAndDirty(controlSize_[0], on); }
    bool childControlHeight() const { return controlSize_[1]; }
    void SetChildControlHeight(bool on) { SetAndDirty(controlSize_[1], on); }

protected:
    HorizontalOrVerticalLayoutGroup() = default;

    // Totals along `axis` for a row (isVertical false) or a column.
    void CalcAlongAxis(int axis, bool isVertical);
    void SetChildrenAlongAxis(int axis, bool isVertical);

private:
    struct ChildSizes {
        float min, preferred, flexible;
    };
    ChildSizes GetChildSizes(const RectTransform& child, int axis) const;

    float spacing_ = 0.0f;
    bool forceExpand_[2] = {true, true};
    bool controlSize_[2] = {true, true};
};

}  // namespace engine
