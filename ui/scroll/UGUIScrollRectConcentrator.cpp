/*
 * The end of a drag picks the content child nearest to this component, Concentrate turns it into a
 * target for the content's anchored position, and LateUpdate moves the content there by one damped
 * step per frame. beginSpring links the two halves: Concentrate sets it and LateUpdate clears it
 * when the speed has died down. Start needs a scroll rect, since the drag listener and the glide's
 * axis and smoothing time come from it.
 */
#include "ui/scroll/UGUIScrollRectConcentrator.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <glm/geometric.hpp>
#include <glm/vec3.hpp>

#include "core/log/QLog.h"
#include "engine/app/Time.h"
#include "engine/scene/Transform.h"
#include "ui/input/UIEventListener.h"

namespace quell {

namespace {

// A critically damped step from `current` towards `target`, without a speed limit; it never
// overshoots the target.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
    // The floor keeps the division below defined when the smoothing time is 0.
    const float T = std::max(0.0001f, smoothTime);
    const float omega = 2.0f / T;
    const float x = omega * dt;
    // e approximates exp(-x). From 0 towards 100 at rest, with smoothTime 0.1 and dt 0.01, x is
    // 0.2 and e about 0.819; the step gives next about 1.7 and velocity about 328.
    const float e = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float d = current - target;
    const float t = (velocity + omega * d) * dt;
    velocity = (velocity - omega * t) * e;
    float next = (current - d) + (d + t) * e;
    if ((target - current > 0.0f) == (next > target)) {
        next = target;
        velocity = 0.0f;
    }
    return next;
}

}  // namespace

void UGUIScrollRectConcentrator::Start() {
    if (!sr) {
        QLog::Warning("UGUIScrollRectConcentrator: no scroll rect to snap");
        return;
    }
    UIEventListener* listener = UIEventListener::Get(sr->gameObject());
    listener_ = listener;
    // The listener outlives this component when the two sit on different objects.
    endDragId_ = listener->onEndDrag.AddListener([this](UIEventListener& l) { OnScrollRectEndDrag(l); });
    horizontal = sr->horizontal();
    vertical = sr->vertical();
    elasticity = sr->elasticity();
}

void UGUIScrollRectConcentrator::OnDestroy() {
    // An id of 0 means there is no subscription to undo, as when Start found no scroll rect.
    if (listener_ && endDragId_ != 0) listener_->onEndDrag.RemoveListener(endDragId_);
    endDragId_ = 0;
}

void UGUIScrollRectConcentrator::Concentrate(engine::Transform* child) {
    if (!child) {
        QLog::Warning("child is null~!~!~!~");
        return;
    }
    if (!contentRect) {
        QLog::Warning("UGUIScrollRectConcentrator: no content rect");
        return;
    }
    const glm::vec3 focus = contentRect->InverseTransformPoint(transform().position());
    const glm::vec3 at = contentRect->InverseTransformPoint(child->position());
    const glm::vec2 current = contentRect->anchoredPosition();
    // Both points are in the content's space, so their difference is the shift still needed: focus
    // x 300, child x 500 and content at -100 give -200 - 100 = -300. scrollSpeed is not reset, so
    // a new target during a glide keeps the momentum.
    targetPos = glm::vec2(focus.x - at.x, focus.y - at.y) + current;
    beginSpring = true;
}

void UGUIScrollRectConcentrator::Concentrate(int index) {
    if (!contentRect) {
        QLog::Warning("UGUIScrollRectConcentrator: no content rect");
        return;
    }
    Concentrate(contentRect->GetChild(index));
}

void UGUIScrollRectConcentrator::OnScrollRectEndDrag(UIEventListener& /*listener*/) {
    engine::Transform* nearest = nullptr;
    int nearestIndex = 0;
    if (contentRect) {
        const glm::vec3 focus = transform().position();
        float best = std::numeric_limits<float>::infinity();
        for (int i = 0; i < contentRect->childCount(); ++i) {
            engine::Transform* child = contentRect->GetChild(i);
            const glm::vec3 offset = focus - child->position();
            const float distance = glm::dot(offset, offset);
            // The strict comparison lets the lower index win a tie; squared distances sort the
            // same way as true ones.
            if (distance < best) {
                best = distance;
                nearest = child;
                nearestIndex = i;
            }
        }
    }
    Concentrate(nearest);
    if (ActOnSelectIndex) ActOnSelectIndex(nearestIndex);
}

void UGUIScrollRectConcentrator::LateUpdate() {
    if (!beginSpring || !contentRect || !sr) return;
    const int axis = horizontal ? 0 : 1;
    glm::vec2 position = contentRect->anchoredPosition();
    position[axis] = SmoothDamp(position[axis], targetPos[axis], scrollSpeed, elasticity,
                                engine::Time::unscaledDeltaTime());
    // A step clamped to the target reports speed 0, so arriving ends the glide, as does any step
    // slower than 1 unit per second; that last position is still written below.
    if (std::fabs(scrollSpeed) < 1.0f) {
        scrollSpeed = 0.0f;
        beginSpring = false;
    }
    sr->SetContentAnchoredPositionEx(position);
}

}  // namespace quell
