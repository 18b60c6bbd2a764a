/*
 * Holds sizes and an ignore flag as stored values that the layout pass reads through the getters.
 * The setters go through Set, which passes a real change on to MarkDirty, and that queues the
 * surrounding tree in LayoutRebuilder. A new value therefore takes effect at the next pass, not
 * inside the setter.
 */
#pragma once

#include "engine/ui/ILayoutElement.h"
#include "engine/ui/UIBehaviour.h"

namespace engine {

// Overrides the sizes a rect reports to layout (priority 1 by default, above images and texts),
// or takes the rect out of its parent group's layout. Sizes left at -1 have no say.
class LayoutElement : public UIBehaviour, public ILayoutElement, public ILayoutIgnorer {
public:
    bool ignoreLayout() const override { return ignoreLayout_; }
    void SetIgnoreLayout(bool ignore) { Set(ignoreLayout_, ignore); }

    float minWidth() const override { return min_[0]; }
    void SetMinWidth(float v) { Set(min_[0], v); }
    float minHeight() const override { return min_[1]; }
    void SetMinHeight(float v) { Set(min_[1], v); }
    float preferredWidth() const override { return preferred_[0]; }
    void SetPreferredWidth(float v) { Set(preferred_[0], v); }
    float preferredHeight() const override { return preferred_[1]; }
    void SetPreferredHeight(float v) { Set(preferred_[1], v); }
    float flexibleWidth() const override { return flexible_[0]; }
    void SetFlexibleWidth(float v) { Set(flexible_[0], v); }
    float flexibleHeight() const override { return flexible_[1]; }
    void SetFlexibleHeight(float v) { Set(flexible_[1], v); }
    int layoutPriority() const override { return priority_; }
    void SetLayoutPriority(int priority) { Set(priority_, priority); }

    // The sizes are stored, not measured, so neither axis has anything to compute.
    void CalculateLayoutInputHorizontal() override {}
    void CalculateLayoutInputVertical() override {}

    void OnEnable() override;
    void OnDisable() override;
    void OnTransformParentChanged() override;

private:
    template <class T>
    void Set(T& field, T value) {
        // Writing the same value again must not cost a layout pass.
        if (field == value) return;
        field = value;
        MarkDirty();
    }
    void MarkDirty();

    bool ignoreLayout_ = false;
    float min_[2] = {-1.0f, -1.0f};
    float preferred_[2] = {-1.0f, -1.0f};
    float flexible_[2] = {-1.0f, -1.0f};
    // With a preferred width of 200 here and 350 from a LayoutGroup (priority 0) on the same rect,
    // 200 wins; at -1 the 350 stands.
    int priority_ = 1;
};

}  // namespace engine
