/*
 * Turns drags, wheel steps, scrollbar values and leftover velocity into changes of the content's
 * anchored position, and reports the result as a normalized position. The drag and wheel handlers
 * refresh viewBounds_ and contentBounds_, work out a target, correct it where the movement type
 * asks for it, and move the content. LateUpdate then springs or glides it, samples the velocity of
 * a drag, and compares with the previous frame to update the scrollbars and raise onValueChanged.
 * CalculateOffset reads the cached bounds, so they must be refreshed after a layout change or a
 * move before it is called.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <glm/mat4x4.hpp>

#include "engine/app/Time.h"
#include "engine/object/Log.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/Scrollbar.h"

namespace engine {

namespace {

// A critically damped spring towards `target` that carries its velocity between calls; it never
// overshoots the target.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
    // An elasticity of 0 would divide by zero in omega; the floor makes it a near-instant snap
    // instead.
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * dt;
    // A cheap approximation of exp(-x): at x = 1 it gives 1 / 2.715 = 0.368. It stays between 0
    // and 1 however long the frame was.
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * decay;
    float out = target + (change + temp) * decay;
    // True when the step passed the target, from either side: going from 0 to 10, an `out` of 10.2
    // becomes 10 and the speed is dropped.
    if ((target - current > 0.0f) == (out > target)) {
        out = target;
        velocity = 0.0f;
    }
    return out;
}

// How far the content moves for a pull `overStretch` past the edge: less and less the further.
float RubberDelta(float overStretch, float viewSize) {
    if (viewSize <= 0.0f) return 0.0f;
    const float sign = overStretch < 0.0f ? -1.0f : 1.0f;
    // Grows towards viewSize without reaching it: in a view of 100, a pull of 100 gives (1 - 1 /
    // 1.55) * 100 = 35.5 and a pull of 200 gives 52.4.
    return (1.0f - 1.0f / (std::fabs(overStretch) * 0.55f / viewSize + 1.0f)) * viewSize * sign;
}

}  // namespace

void ScrollRect::SetContent(Ref<RectTransform> content) {
    content_ = std::move(content);
    // Makes the next LateUpdate take a new baseline, so that swapping the content does not itself
    // raise onValueChanged.
    hasPrevious_ = false;
}

void ScrollRect::SetViewport(Ref<RectTransform> viewport) {
    viewport_ = std::move(viewport);
    hasPrevious_ = false;
}

RectTransform* ScrollRect::viewRect() const {
    if (RectTransform* v = viewport_.get()) return v;
    return rectTransform();
}

std::string ScrollRect::movementTypeName() const {
    return std::string(ToString(movementType_));
}

void ScrollRect::SetMovementTypeName(const std::string& name) {
    if (auto v = ParseMovementType(name))
        SetMovementType(*v);
    else
        Log::Warning("scroll rect: unknown movementType '{}'", name);
}

void ScrollRect::SetHorizontalScrollbar(Ref<Scrollbar> scrollbar) {
    StopListeningToScrollbars();
    horizontalScrollbar_ = std::move(scrollbar);
    if (isActiveAndEnabled()) ListenToScrollbars();
}

void ScrollRect::SetVerticalScrollbar(Ref<Scrollbar> scrollbar) {
    StopListeningToScrollbars();
    verticalScrollbar_ = std::move(scrollbar);
    if (isActiveAndEnabled()) ListenToScrollbars();
}

void ScrollRect::ListenToScrollbars() {
    StopListeningToScrollbars();
    if (Scrollbar* h = horizontalScrollbar_.get()) {
        // Remembers which bar holds the listener, because horizontalScrollbar_ may name another by
        // the time it is removed. The lambda captures `this`, so the listener must go before this
        // object does.
        listenedHorizontal_ = horizontalScrollbar_;
        horizontalListener_ =
            h->onValueChanged.AddListener([this](float v) { SetNormalizedPositionOnAxis(v, 0); });
    }
    if (Scrollbar* v = verticalScrollbar_.get()) {
        listenedVertical_ = verticalScrollbar_;
        verticalListener_ =
            v->onValueChanged.AddListener([this](float value) { SetNormalizedPositionOnAxis(value, 1); });
    }
}

void ScrollRect::StopListeningToScrollbars() {
    if (Scrollbar* h = listenedHorizontal_.get()) h->onValueChanged.RemoveListener(horizontalListener_);
    if (Scrollbar* v = listenedVertical_.get()) v->onValueChanged.RemoveListener(verticalListener_);
    listenedHorizontal_.Reset();
    listenedVertical_.Reset();
    horizontalListener_ = verticalListener_ = 0;
}

void ScrollRect::ComputeBounds(Bounds& view, Bounds& content) const {
    view = {};
    content = {};
    const RectTransform* viewRt = viewRect();
    if (!viewRt) return;
    const Rect v = viewRt->rect();
    view = {v.min(), v.max()};
    const RectTransform* contentRt = content_.get();
    if (!contentRt) return;

    const glm::mat4 toView = viewRt->worldToLocalMatrix();
    glm::vec2 lo{std::numeric_limits<float>::max()}, hi{std::numeric_limits<float>::lowest()};
    // Corners are brought into the viewport's space one by one, so rotated or scaled content still
    // gives an upright box around it.
    for (const glm::vec3& corner : contentRt->GetWorldCorners()) {
        const glm::vec2 p = glm::vec2(toView * glm::vec4(corner, 1.0f));
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
    }
    content = {lo, hi};
    // Content smaller than the view is treated as view-sized, grown around its pivot, so it rests
    // at the side its pivot names instead of rattling about inside.
    const glm::vec2 pivot = contentRt->pivot();
    for (int axis = 0; axis < 2; ++axis) {
        const float excess = view.size()[axis] - content.size()[axis];
        if (excess <= 0.0f) continue;
        // In a view 100 high, content 60 high has an excess of 40: pivot y 1 lowers min by 40 and
        // keeps the top, pivot y 0.5 adds 20 at each end.
        content.min[axis] -= excess * pivot[axis];
        content.max[axis] += excess * (1.0f - pivot[axis]);
    }
}

glm::vec2 ScrollRect::CalculateOffset(glm::vec2 delta) const {
    glm::vec2 offset{0.0f};
    if (movementType_ == MovementType::Unrestricted) return offset;
    glm::vec2 min = contentBounds_.min + delta, max = contentBounds_.max + delta;
    if (horizontal_) {
        // A negative minOffset is a gap on the left, a positive maxOffset one on the right: with
        // the view's left at 0 and the content's at 5, the offset is -5. The 0.001 margin keeps
        // rounding noise from counting as a gap.
        const float minOffset = viewBounds_.min.x - min.x;
        const float maxOffset = viewBounds_.max.x - max.x;
        if (minOffset < -0.001f)
            offset.x = minOffset;
        else if (maxOffset > 0.001f)
            offset.x = maxOffset;
    }
    if (vertical_) {
        // The top edge first: a list too short to fill the view rests at its top.
        const float maxOffset = viewBounds_.max.y - max.y;
        const float minOffset = viewBounds_.min.y - min.y;
        if (maxOffset > 0.001f)
            offset.y = maxOffset;
        else if (minOffset < -0.001f)
            offset.y = minOffset;
    }
    return offset;
}

float ScrollRect::NormalizedOnAxis(const Bounds& view, const Bounds& content, int axis) {
    const float hidden = content.size()[axis] - view.size()[axis];
    if (hidden <= 0.001f) return view.min[axis] > content.min[axis] ? 1.0f : 0.0f;
    // Content of 300 in a view of 100 hides 200; with its min 50 before the view's, the result is
    // 50 / 200 = 0.25.
    return (view.min[axis] - content.min[axis]) / hidden;
}

glm::vec2 ScrollRect::normalizedPosition() const {
    return {horizontalNormalizedPosition(), verticalNormalizedPosition()};
}

float ScrollRect::horizontalNormalizedPosition() const {
    Bounds view, content;
    ComputeBounds(view, content);
    return NormalizedOnAxis(view, content, 0);
}

float ScrollRect::verticalNormalizedPosition() const {
    Bounds view, content;
    ComputeBounds(view, content);
    return NormalizedOnAxis(view, content, 1);
}

void ScrollRect::SetNormalizedPosition(glm::vec2 position) {
    SetNormalizedPositionOnAxis(position.x, 0);
    SetNormalizedPositionOnAxis(position.y, 1);
}

void ScrollRect::SetNormalizedPositionOnAxis(float value, int axis) {
    RectTransform* c = content_.get();
    if (!c) return;
    LayoutRebuilder::RebuildDirtyLayouts();
    UpdateBounds();
    const float hidden = contentBounds_.size()[axis] - viewBounds_.size()[axis];
    // The inverse of NormalizedOnAxis: 0.25 of 200 hidden puts the content's min 50 before the
    // view's. The value is not clamped, so one outside 0..1 goes past the edge.
    const float wantedMin = viewBounds_.min[axis] - value * hidden;
    const float move = wantedMin - contentBounds_.min[axis];
    if (std::fabs(move) > 0.01f) {
        glm::vec2 p = c->anchoredPosition();
        p[axis] += move;
        c->SetAnchoredPosition(p);
        velocity_[axis] = 0.0f;
        UpdateBounds();
    }
}

void ScrollRect::SetContentAnchoredPosition(glm::vec2 position) {
    RectTransform* c = content_.get();
    if (!c) return;
    const glm::vec2 current = c->anchoredPosition();
    if (!horizontal_) position.x = current.x;
    if (!vertical_) position.y = current.y;
    if (position == current) return;
    c->SetAnchoredPosition(position);
    UpdateBounds();
}

void ScrollRect::OnEnable() {
    ListenToScrollbars();
    hasPrevious_ = false;
}

void ScrollRect::OnDisable() {
    StopListeningToScrollbars();
    // With this cleared, OnDrag ignores what is left of the old gesture until a new OnBeginDrag,
    // even if the object is enabled again in between.
    dragging_ = false;
    scrolling_ = false;
    velocity_ = glm::vec2(0.0f);
}

bool ScrollRect::LocalPointInView(const PointerEventData& eventData, glm::vec2& local) const {
    const RectTransform* view = viewRect();
    // The viewport's space is used because it stays put while the content moves; measured in the
    // content's own space, each move would shift the pointer's reading.
    return view && view->ScreenPointToLocalPoint(eventData.position, eventData.pressEventCamera(), local);
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData& eventData) {
    if (eventData.button != InputButton::Left) return;
    velocity_ = glm::vec2(0.0f);  // a finger on a moving list stops it
}

void ScrollRect::OnBeginDrag(PointerEventData& eventData) {
    if (eventData.button != InputButton::Left || !isActiveAndEnabled() || !content_) return;
    LayoutRebuilder::RebuildDirtyLayouts();
    UpdateBounds();
    if (!LocalPointInView(eventData, pointerStartLocal_)) return;
    contentStartPosition_ = content_->anchoredPosition();
    dragging_ = true;
}

void ScrollRect::OnDrag(PointerEventData& eventData) {
    if (!dragging_ || eventData.button != InputButton::Left || !isActiveAndEnabled() || !content_) return;
    glm::vec2 local;
    if (!LocalPointInView(eventData, local)) return;
    UpdateBounds();
    glm::vec2 position = contentStartPosition_ + (local - pointerStartLocal_);
    // The bounds describe the content where it is now, so the correction is asked for the step
    // from there to the wanted place, not for the whole drag since its start.
    const glm::vec2 offset = CalculateOffset(position - content_->anchoredPosition());
    position += offset;
    // Here the position is back at the edge. Elastic content gets part of the pull returned: 100
    // too far in a view of 100 ends 35.5 past it.
    if (movementType_ == MovementType::Elastic) {
        for (int axis = 0; axis < 2; ++axis)
            if (offset[axis] != 0.0f) position[axis] -= RubberDelta(offset[axis], viewBounds_.size()[axis]);
    }
    SetContentAnchoredPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData& eventData) {
    if (eventData.button != InputButton::Left) return;
    dragging_ = false;
}

void ScrollRect::OnScroll(PointerEventData& eventData) {
    if (!isActiveAndEnabled() || !content_ || dragging_) return;
    LayoutRebuilder::RebuildDirtyLayouts();
    UpdateBounds();
    // The wheel turned up (away) shows what lies above: the content moves down. A wheel on the
    // other axis scrolls a list that only moves one way.
    glm::vec2 move = -eventData.scrollDelta;
    if (vertical_ && !horizontal_) {
        if (std::fabs(eventData.scrollDelta.x) > std::fabs(eventData.scrollDelta.y))
            move.y = eventData.scrollDelta.x;
        move.x = 0.0f;
    }
    if (horizontal_ && !vertical_) {
        if (std::fabs(eventData.scrollDelta.y) > std::fabs(eventData.scrollDelta.x))
            move.x = eventData.scrollDelta.y;
        move.y = 0.0f;
    }
    glm::vec2 position = content_->anchoredPosition() + move * scrollSensitivity_;
    // Elastic content may pass the edge here and is pulled back by LateUpdate; clamped content is
    // stopped before it moves.
    if (movementType_ == MovementType::Clamped)
        position += CalculateOffset(position - content_->anchoredPosition());
    SetContentAnchoredPosition(position);
    scrolling_ = true;
}

void ScrollRect::LateUpdate() {
    RectTransform* c = content_.get();
    if (!c) return;
    LayoutRebuilder::RebuildDirtyLayouts();
    UpdateBounds();
    if (!hasPrevious_) {
        // The first frame only shows where the content is: nothing moved yet.
        UpdateScrollbars(CalculateOffset(glm::vec2(0.0f)));
        RememberState();
    }
    const float dt = Time::unscaledDeltaTime();
    glm::vec2 offset = CalculateOffset(glm::vec2(0.0f));
    if (dt > 0.0f) {
        // During a drag the pointer alone places the content, so neither spring nor glide may act.
        if (!dragging_ && (offset != glm::vec2(0.0f) || velocity_ != glm::vec2(0.0f))) {
            glm::vec2 position = c->anchoredPosition();
            for (int axis = 0; axis < 2; ++axis) {
                if (movementType_ == MovementType::Elastic && offset[axis] != 0.0f) {
                    // The wheel leaves the content past the edge more often: spring back slower.
                    const float smoothTime = scrolling_ ? elasticity_ * 3.0f : elasticity_;
                    float speed = velocity_[axis];
                    const float edge = position[axis] + offset[axis];
                    position[axis] = SmoothDamp(position[axis], edge, speed, smoothTime, dt);
                    if (std::fabs(speed) < 1.0f) {
                        speed = 0.0f;
                        // Without speed the spring would crawl the last fraction of a unit for
                        // seconds: settle on the edge.
                        if (std::fabs(edge - position[axis]) < 0.5f) position[axis] = edge;
                    }
                    velocity_[axis] = speed;
                } else if (inertia_) {
                    // Raising the rate to dt makes the decay independent of the frame rate: at
                    // 0.135, half a second leaves 0.367 of the speed and two halves leave 0.135.
                    velocity_[axis] *= std::pow(decelerationRate_, dt);
                    if (std::fabs(velocity_[axis]) < 1.0f) velocity_[axis] = 0.0f;
                    position[axis] += velocity_[axis] * dt;
                } else {
                    velocity_[axis] = 0.0f;
                }
            }
            if (movementType_ == MovementType::Clamped) {
                offset = CalculateOffset(position - c->anchoredPosition());
                position += offset;
            }
            SetContentAnchoredPosition(position);
        }
        if (dragging_ && inertia_) {
            // The drag's speed is blended in: 10 units in 0.02 s is 500, and a fifth of the way
            // there from 0 gives 100. Holding still before letting go lets it fade. The cap at 1
            // keeps a frame over 0.1 s from overshooting.
            const glm::vec2 fresh = (c->anchoredPosition() - prevPosition_) / dt;
            velocity_ += (fresh - velocity_) * std::min(1.0f, dt * 10.0f);
        }
    }
    // The bounds are compared as well, since content that grows or a viewport that is resized
    // changes the scrollbars without any move.
    if (viewBounds_ != prevViewBounds_ || contentBounds_ != prevContentBounds_ ||
        c->anchoredPosition() != prevPosition_) {
        UpdateScrollbars(offset);
        onValueChanged.Invoke(normalizedPosition());
        RememberState();
    }
    scrolling_ = false;
}

void ScrollRect::RememberState() {
    prevViewBounds_ = viewBounds_;
    prevContentBounds_ = contentBounds_;
    prevPosition_ = content_ ? content_->anchoredPosition() : glm::vec2(0.0f);
    hasPrevious_ = true;
}

void ScrollRect::UpdateScrollbars(glm::vec2 offset) {
    for (int axis = 0; axis < 2; ++axis) {
        Scrollbar* bar = (axis == 0 ? horizontalScrollbar_ : verticalScrollbar_).get();
        if (!bar) continue;
        const float contentSize = contentBounds_.size()[axis];
        // A view of 100 over content of 400 gives 0.25; pulled 40 past the edge it is (100 - 40) /
        // 400 = 0.15, so the handle shrinks.
        bar->SetSize(
            contentSize > 0.0f
                ? std::clamp((viewBounds_.size()[axis] - std::fabs(offset[axis])) / contentSize, 0.0f, 1.0f)
                : 1.0f);
        // A notifying set would come back through the listener into SetNormalizedPositionOnAxis,
        // which can move the content and zero its velocity.
        bar->SetValueWithoutNotify(NormalizedOnAxis(viewBounds_, contentBounds_, axis));
    }
}

}  // namespace engine
