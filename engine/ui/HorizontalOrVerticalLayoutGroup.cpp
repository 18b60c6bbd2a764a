/*
 * Lays out children in a line for both the row and the column variant, with the direction passed
 * in as isVertical. CalcAlongAxis adds up the children's sizes and stores the totals;
 * SetChildrenAlongAxis reads those totals back to divide the real size, so it must run after the
 * calculation for the same axis. Both measure children through GetChildSizes, which keeps the
 * totals in step with the shares handed out.
 */
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

#include <algorithm>

#include "engine/scene/RectTransform.h"
#include "engine/ui/LayoutUtility.h"

namespace engine {

HorizontalOrVerticalLayoutGroup::ChildSizes HorizontalOrVerticalLayoutGroup::GetChildSizes(
    const RectTransform& child, int axis) const {
    ChildSizes s{};
    if (controlSize_[axis]) {
        s.min = LayoutUtility::GetMinSize(child, axis);
        s.preferred = LayoutUtility::GetPreferredSize(child, axis);
        s.flexible = LayoutUtility::GetFlexibleSize(child, axis);
    } else {
        s.min = s.preferred = child.size()[axis];
        s.flexible = 0.0f;
    }
    // This also applies to a child whose size is not controlled: its slot grows while the child
    // keeps its own size.
    if (forceExpand_[axis]) s.flexible = std::max(s.flexible, 1.0f);
    return s;
}

void HorizontalOrVerticalLayoutGroup::CalcAlongAxis(int axis, bool isVertical) {
    const float padding = PaddingOnAxis(axis);
    float totalMin = padding, totalPreferred = padding, totalFlexible = 0.0f;
    // True for the height of a row and the width of a column, where children lie side by side and
    // the largest one decides.
    const bool across = isVertical != (axis == 1);
    for (const RectTransform* child : rectChildren()) {
        ChildSizes s = GetChildSizes(*child, axis);
        if (across) {
            totalMin = std::max(s.min + padding, totalMin);
            totalPreferred = std::max(s.preferred + padding, totalPreferred);
            totalFlexible = std::max(s.flexible, totalFlexible);
        } else {
            totalMin += s.min + spacing_;
            totalPreferred += s.preferred + spacing_;
            totalFlexible += s.flexible;
        }
    }
    // The loop added a spacing after the last child too. An empty group added none, so nothing may
    // come off its padding.
    if (!across && !rectChildren().empty()) {
        totalMin -= spacing_;
        totalPreferred -= spacing_;
    }
    totalPreferred = std::max(totalMin, totalPreferred);
    SetLayoutInputForAxis(totalMin, totalPreferred, totalFlexible, axis);
}

void HorizontalOrVerticalLayoutGroup::SetChildrenAlongAxis(int axis, bool isVertical) {
    const float size = OwnSize()[axis];
    const bool across = isVertical != (axis == 1);
    const float alignment = GetAlignmentOnAxis(axis);

    if (across) {
        const float inner = size - PaddingOnAxis(axis);
        for (RectTransform* child : rectChildren()) {
            ChildSizes s = GetChildSizes(*child, axis);
            // With 200 inside the padding, a child of min 50 and preferred 120 gets 120, or 200 if
            // flexible. With 30 it still gets 50 and sticks out.
            const float space =
                std::clamp(inner, s.min, std::max(s.min, s.flexible > 0 ? size : s.preferred));
            const float start = GetStartOffset(axis, space);
            if (controlSize_[axis])
                SetChildAlongAxis(*child, axis, start, space);
            else
                SetChildAlongAxis(*child, axis, start + (space - child->size()[axis]) * alignment);
        }
        return;
    }

    float pos = static_cast<float>(axis == 0 ? padding().left : padding().top);
    float flexibleMultiplier = 0.0f;
    const float surplus = size - GetTotalPreferredSize(axis);
    if (surplus > 0) {
        // Spare room either shifts the whole block by the alignment or, if something is flexible,
        // is shared out: 90 spare over a total of 3 gives 30 per unit.
        if (GetTotalFlexibleSize(axis) == 0)
            pos = GetStartOffset(axis, GetTotalPreferredSize(axis) - PaddingOnAxis(axis));
        else if (GetTotalFlexibleSize(axis) > 0)
            flexibleMultiplier = surplus / GetTotalFlexibleSize(axis);
    }
    float minToPreferred = 0.0f;
    // Equal totals would divide by zero. Otherwise a min of 100, a preferred of 300 and a size of
    // 150 give 0.25, so a child ranging from 40 to 80 gets 50.
    if (GetTotalMinSize(axis) != GetTotalPreferredSize(axis))
        minToPreferred =
            std::clamp((size - GetTotalMinSize(axis)) / (GetTotalPreferredSize(axis) - GetTotalMinSize(axis)),
                       0.0f, 1.0f);
    for (RectTransform* child : rectChildren()) {
        ChildSizes s = GetChildSizes(*child, axis);
        float childSize = s.min + (s.preferred - s.min) * minToPreferred;
        childSize += s.flexible * flexibleMultiplier;
        if (controlSize_[axis])
            SetChildAlongAxis(*child, axis, pos, childSize);
        else
            SetChildAlongAxis(*child, axis, pos + (childSize - child->size()[axis]) * alignment);
        // The step is the slot's size, not the child's own, so an uncontrolled child does not
        // shift its neighbours.
        pos += childSize + spacing_;
    }
}

}  // namespace engine
