#pragma once

#include <string>
#include <vector>

#include <glm/vec4.hpp>

#include "engine/ui/ILayoutElement.h"
#include "engine/ui/TextGenerator.h"
#include "engine/ui/UIBehaviour.h"

namespace engine {

class RectTransform;

// Space kept free inside a rect's edges, in canvas units.
struct RectOffset {
    int left = 0, right = 0, top = 0, bottom = 0;

    int horizontal() const { return left + right; }
    int vertical() const { return top + bottom; }
    bool operator==(const RectOffset&) const = default;
};

// Base of the layout groups: places the active children of its rect (those that do not ignore
// layout) inside its padding, and reports the size they need as a layout element of priority 0.
// Children are placed from the top-left corner: a group sets their anchors on the axis it lays
// out to the parent's left (or top) edge.
class LayoutGroup : public UIBehaviour, public ILayoutElement, public ILayoutGroup {
public:
    RectOffset padding() const { return padding_; }
    void SetPadding(RectOffset padding);
    // Left, right, top, bottom, as templates write it.
    glm::vec4 paddingVector() const;
    void SetPaddingVector(glm::vec4 v);
    TextAnchor childAlignment() const { return childAlignment_; }
    void SetChildAlignment(TextAnchor alignment);
    std::string childAlignmentName() const;
    void SetChildAlignmentName(const std::string& name);

    // Gathers the children it lays out; subclasses add their horizontal sizes.
    void CalculateLayoutInputHorizontal() override;
    float minWidth() const override { return totalMin_[0]; }
    float preferredWidth() const override { return totalPreferred_[0]; }
    float flexibleWidth() const override { return totalFlexible_[0]; }
    float minHeight() const override { return totalMin_[1]; }
    float preferredHeight() const override { return totalPreferred_[1]; }
    float flexibleHeight() const override { return totalFlexible_[1]; }
    int layoutPriority() const override { return 0; }

    void OnEnable() override;
    void OnDisable() override;
    void OnTransformChildrenChanged() override;
    void OnTransformParentChanged() override;

protected:
    LayoutGroup() = default;

    // Valid during a layout pass only: gathered by CalculateLayoutInputHorizontal.
    const std::vector<RectTransform*>& rectChildren() const { return rectChildren_; }

    float GetTotalMinSize(int axis) const { return totalMin_[axis]; }
    float GetTotalPreferredSize(int axis) const { return totalPreferred_[axis]; }
    float GetTotalFlexibleSize(int axis) const { return totalFlexible_[axis]; }
    void SetLayoutInputForAxis(float totalMin, float totalPreferred, float totalFlexible, int axis);

    // The first position along `axis` (from the left or top, padding included) of content this big.
    float GetStartOffset(int axis, float requiredSpaceWithoutPadding) const;
    // 0 at the left or top, 0.5 in the middle, 1 at the right or bottom.
    float GetAlignmentOnAxis(int axis) const;
    float PaddingOnAxis(int axis) const {
        return static_cast<float>(axis == 0 ? padding_.horizontal() : padding_.vertical());
    }
    glm::vec2 OwnSize() const;

    // Puts a child at `pos` from the left (axis 0) or top (axis 1) edge, keeping or setting its size.
    static void SetChildAlongAxis(RectTransform& child, int axis, float pos);
    static void SetChildAlongAxis(RectTransform& child, int axis, float pos, float size);

    // Asks for a layout pass of the tree this group belongs to.
    void SetDirty();
    template <class T>
    void SetAndDirty(T& field, const T& value) {
        if (field == value) return;
        field = value;
        SetDirty();
    }

private:
    RectOffset padding_;
    TextAnchor childAlignment_ = TextAnchor::UpperLeft;
    std::vector<RectTransform*> rectChildren_;
    float totalMin_[2] = {0, 0};
    float totalPreferred_[2] = {0, 0};
    float totalFlexible_[2] = {0, 0};
};

}  // namespace engine
