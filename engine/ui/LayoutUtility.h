#pragma once

namespace engine {

class RectTransform;

// The sizes a rect's components ask for, merged: per value, the highest layoutPriority that has an
// opinion (a value >= 0) wins, and among equals the largest value. Layout elements speak first; an
// image or a text without one counts as an element of priority 0 with its own preferred size.
// Axis 0 is horizontal, 1 vertical.
namespace LayoutUtility {

float GetMinSize(const RectTransform& rect, int axis);
// Never below the min size.
float GetPreferredSize(const RectTransform& rect, int axis);
float GetFlexibleSize(const RectTransform& rect, int axis);

inline float GetMinWidth(const RectTransform& rect) {
    return GetMinSize(rect, 0);
}
inline float GetPreferredWidth(const RectTransform& rect) {
    return GetPreferredSize(rect, 0);
}
inline float GetFlexibleWidth(const RectTransform& rect) {
    return GetFlexibleSize(rect, 0);
}
inline float GetMinHeight(const RectTransform& rect) {
    return GetMinSize(rect, 1);
}
inline float GetPreferredHeight(const RectTransform& rect) {
    return GetPreferredSize(rect, 1);
}
inline float GetFlexibleHeight(const RectTransform& rect) {
    return GetFlexibleSize(rect, 1);
}

}  // namespace LayoutUtility
}  // namespace engine
