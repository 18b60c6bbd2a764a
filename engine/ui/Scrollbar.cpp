/*
 * Keeps a value and a handle size, both within 0..1, and shows them by placing the handle's
 * anchors inside its parent rect, the track. The setters drop calls that change nothing, then have
 * UpdateVisuals recompute the anchors from the stored fields. Pointer input takes the opposite
 * path: a press or drag that passes MayDrag reaches UpdateDrag, which turns the pointer's place on
 * the track into a value and hands it to Set with notification on. The press and begin-drag
 * handlers leave grabOffset_ for the drag events that follow.
 */
#include "engine/ui/Scrollbar.h"

#include <algorithm>

#include "engine/object/Log.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/PointerEventData.h"

namespace engine {

// The value is stored and the handle moved before listeners run, so a listener reads the new
// state. One that writes the same value back stops at the equality test instead of looping.
void Scrollbar::Set(float v, bool notify) {
    const float clamped = std::clamp(v, 0.0f, 1.0f);
    if (clamped == value_) return;
    value_ = clamped;
    UpdateVisuals();
    if (notify) onValueChanged.Invoke(value_);
}

// Leaves the value alone and tells no listener, yet the handle's start edge can move: at value
// 0.5, going from size 0.2 to 0.4 takes it from 0.4 to 0.3.
void Scrollbar::SetSize(float size) {
    const float clamped = std::clamp(size, 0.0f, 1.0f);
    if (clamped == size_) return;
    size_ = clamped;
    UpdateVisuals();
}

void Scrollbar::SetDirection(SlideDirection direction) {
    if (direction_ == direction) return;
    direction_ = direction;
    UpdateVisuals();
}

std::string Scrollbar::directionName() const {
    return std::string(ToString(direction_));
}

void Scrollbar::SetDirectionName(const std::string& name) {
    if (auto v = ParseSlideDirection(name))
        SetDirection(*v);
    else
        Log::Warning("scrollbar: unknown direction '{}'", name);
}

void Scrollbar::SetHandleRect(Ref<RectTransform> rect) {
    handleRect_ = std::move(rect);
    UpdateVisuals();
}

int Scrollbar::axis() const {
    return direction_ == SlideDirection::LeftToRight || direction_ == SlideDirection::RightToLeft ? 0 : 1;
}

bool Scrollbar::reversed() const {
    return direction_ == SlideDirection::RightToLeft || direction_ == SlideDirection::TopToBottom;
}

// Null without a handle, or when the handle's parent is not a RectTransform; callers then leave
// visuals and value untouched.
RectTransform* Scrollbar::Track() const {
    RectTransform* handle = handleRect_.get();
    return handle ? dynamic_cast<RectTransform*>(handle->parent()) : nullptr;
}

void Scrollbar::UpdateVisuals() {
    RectTransform* handle = handleRect_.get();
    if (!handle || !Track()) return;
    const int a = axis();
    // Only the part the handle does not cover is travelled. Value 0.5 with size 0.2 starts at 0.4,
    // giving anchors 0.4 to 0.6; value 1 starts at 0.8 and ends exactly at 1.
    const float start = value_ * (1.0f - size_);
    // The axis not written below keeps 0 to 1, so the anchors span the track crosswise.
    glm::vec2 anchorMin{0.0f}, anchorMax{1.0f};
    if (reversed()) {
        anchorMin[a] = 1.0f - start - size_;
        anchorMax[a] = 1.0f - start;
    } else {
        anchorMin[a] = start;
        anchorMax[a] = start + size_;
    }
    handle->SetAnchorMin(anchorMin);
    handle->SetAnchorMax(anchorMax);
}

void Scrollbar::OnEnable() {
    Selectable::OnEnable();
    UpdateVisuals();
}

// Asked again on each drag event, so a scrollbar that stops being interactable in mid-drag stops
// moving.
bool Scrollbar::MayDrag(const PointerEventData& eventData) const {
    return isActiveAndEnabled() && IsInteractable() && eventData.button == InputButton::Left;
}

void Scrollbar::OnPointerDown(PointerEventData& eventData) {
    if (!MayDrag(eventData)) return;
    Selectable::OnPointerDown(eventData);
    // An offset left from an earlier drag would put the handle off the pointer when the track is
    // pressed.
    grabOffset_ = glm::vec2(0.0f);
    RectTransform* handle = handleRect_.get();
    if (handle && handle->ContainsScreenPoint(eventData.position, eventData.enterEventCamera())) return;
    UpdateDrag(eventData, eventData.pressEventCamera());  // on the track: the handle comes to the pointer
}

void Scrollbar::OnInitializePotentialDrag(PointerEventData& eventData) {
    eventData.useDragThreshold = false;
}

// Measures the grip at the press position, since the pointer may have moved by now. After a press
// on the track the handle has already moved, so this measures against its new place. The offset
// stays zero if the press point is outside the handle.
void Scrollbar::OnBeginDrag(PointerEventData& eventData) {
    if (!MayDrag(eventData)) return;
    grabOffset_ = glm::vec2(0.0f);
    RectTransform* handle = handleRect_.get();
    glm::vec2 local;
    if (handle && handle->ContainsScreenPoint(eventData.pressPosition, eventData.pressEventCamera()) &&
        handle->ScreenPointToLocalPoint(eventData.pressPosition, eventData.pressEventCamera(), local))
        grabOffset_ = local - handle->rect().center();
}

void Scrollbar::OnDrag(PointerEventData& eventData) {
    if (!MayDrag(eventData)) return;
    UpdateDrag(eventData, eventData.pressEventCamera());
}

void Scrollbar::UpdateDrag(const PointerEventData& eventData, const Camera* camera) {
    RectTransform* track = Track();
    if (!track) return;
    const int a = axis();
    const Rect r = track->rect();
    // The distance the handle's start edge can travel. A handle of size 1 has none, so the value
    // stays as it is and the division below never sees zero.
    const float room = r.size()[a] * (1.0f - size_);
    if (room <= 0.0f) return;
    glm::vec2 local;
    if (!track->ScreenPointToLocalPoint(eventData.position, camera, local)) return;
    // Where the handle's start edge goes for the grabbed point to stay under the pointer.
    const float handleStart = local[a] - grabOffset_[a] - r.size()[a] * size_ * 0.5f - r.min()[a];
    // On a track 200 long starting at -100, size 0.2 leaves a room of 160 and a handle of 40. A
    // pointer at 20 with no grab offset puts the start edge at 20 - 20 + 100 = 100, so t is 0.625.
    const float t = std::clamp(handleStart / room, 0.0f, 1.0f);
    Set(reversed() ? 1.0f - t : t, true);
}

}  // namespace engine
