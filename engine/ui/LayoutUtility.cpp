/*
 * Answers what size a rect wants by asking its active components and merging their replies into
 * one number. The public functions choose the value and axis, Merge walks the components, and the
 * Read functions fetch each reply. Nothing is cached or measured here, so layout elements must
 * have calculated their input beforehand.
 */
#include "engine/ui/LayoutUtility.h"

#include <algorithm>
#include <climits>

#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ILayoutElement.h"

namespace engine::LayoutUtility {

namespace {

enum class Value { Min, Preferred, Flexible };

float Read(const ILayoutElement& e, Value value, int axis) {
    switch (value) {
        case Value::Min:
            return axis == 0 ? e.minWidth() : e.minHeight();
        case Value::Preferred:
            return axis == 0 ? e.preferredWidth() : e.preferredHeight();
        case Value::Flexible:
            return axis == 0 ? e.flexibleWidth() : e.flexibleHeight();
    }
    // A negative value means no opinion, and Merge skips it.
    return -1.0f;
}

// A graphic that is no layout element of its own: min 0, its own preferred size, no flexibility.
float ReadGraphic(const Graphic& g, Value value, int axis) {
    switch (value) {
        case Value::Min:
            return 0.0f;
        case Value::Preferred:
            return axis == 0 ? g.preferredWidth() : g.preferredHeight();
        case Value::Flexible:
            return -1.0f;
    }
    return -1.0f;
}

float Merge(const RectTransform& rect, Value value, int axis) {
    // Stays 0 when no component has an opinion.
    float result = 0.0f;
    int bestPriority = INT_MIN;
    auto consider = [&](int priority, float v) {
        // An image preferring 64 at priority 0 and an element preferring 100 at priority 1 give
        // 100 in either component order. If the element says -1, it is skipped without raising
        // bestPriority, and 64 stands.
        if (priority < bestPriority || v < 0.0f) return;
        if (priority > bestPriority) {
            result = v;
            bestPriority = priority;
        } else {
            result = std::max(result, v);
        }
    };
    for (const auto& c : rect.gameObject().components()) {
        if (!c->isActiveAndEnabled()) continue;
        // A graphic that is also a layout element is read once, as an element with its own
        // priority.
        if (const auto* e = dynamic_cast<const ILayoutElement*>(c.get()))
            consider(e->layoutPriority(), Read(*e, value, axis));
        else if (const auto* g = dynamic_cast<const Graphic*>(c.get()))
            consider(0, ReadGraphic(*g, value, axis));
    }
    return result;
}

}  // namespace

float GetMinSize(const RectTransform& rect, int axis) {
    return Merge(rect, Value::Min, axis);
}

float GetPreferredSize(const RectTransform& rect, int axis) {
    // A min of 120 with a preferred size of 80 gives 120.
    return std::max(GetMinSize(rect, axis), Merge(rect, Value::Preferred, axis));
}

float GetFlexibleSize(const RectTransform& rect, int axis) {
    return Merge(rect, Value::Flexible, axis);
}

}  // namespace engine::LayoutUtility
