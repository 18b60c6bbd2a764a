/*
 * Maps a pointer position along a rect to a value between two limits, and shows that value through
 * the anchors of a fill and a handle. A press or drag goes through UpdateDrag to
 * SetNormalizedValue, while UpdateVisuals goes back from value to 0..1 with normalizedValue.
 * Limits, rounding and direction are applied in that conversion, so both ways must agree on them.
 * The field setters store raw values while the slider is inactive, and OnEnable brings them into
 * range.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/object/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"

namespace engine {

namespace {

RectTransform* ParentRect(const RectTransform* rect) {
    return rect ? dynamic_cast<RectTransform*>(rect->parent()) : nullptr;
}

}  // namespace

// Set fits the value to the new range and notifies if that changes it. If it does not, Set returns
// before touching the visuals, though the value's place in the range has moved, so they are
// updated here too.
void Slider::SetMinValue(float v) {
    if (minValue_ == v) return;
    minValue_ = v;
    Set(value_, true);
    UpdateVisuals();
}

void Slider::SetMaxValue(float v) {
    if (maxValue_ == v) return;
    maxValue_ = v;
    Set(value_, true);
    UpdateVisuals();
}

// Switching on rounds the current value and notifies if that changes it, 2.4 becoming 2; switching
// off leaves the value as it is.
void Slider::SetWholeNumbers(bool on) {
    if (wholeNumbers_ == on) return;
    wholeNumbers_ = on;
    Set(value_, true);
    UpdateVisuals();
}

// Fields may arrive in any order while inactive: a value of 50 written before its maximum of 100
// would be cut to the old maximum if it were clamped here.
void Slider::SetValueField(float v) {
    if (isActiveAndEnabled())
        SetValue(v);
    else
        value_ = v;
}

void Slider::SetMinValueField(float v) {
    if (isActiveAndEnabled())
        SetMinValue(v);
    else
        minValue_ = v;
}

void Slider::SetMaxValueField(float v) {
    if (isActiveAndEnabled())
        SetMaxValue(v);
    else
        maxValue_ = v;
}

float Slider::ClampValue(float v) const {
    // The limits may be given in reverse, but std::clamp needs the lower one first.
    const float lo = std::min(minValue_, maxValue_), hi = std::max(minValue_, maxValue_);
    float out = std::clamp(v, lo, hi);
    if (wholeNumbers_) out = std::round(out);
    return out;
}

// With whole numbers on, drag steps that round to the current value end here and reach no
// listener.
void Slider::Set(float v, bool notify) {
    const float clamped = ClampValue(v);
    if (clamped == value_) return;
    value_ = clamped;
    UpdateVisuals();
    if (notify) onValueChanged.Invoke(value_);
}

// A range this narrow counts as empty and gives 0 instead of a division by zero. Reversed limits
// work: with minimum 10 and maximum 0, a value of 7 gives -3 / -10 = 0.3.
float Slider::normalizedValue() const {
    if (std::fabs(maxValue_ - minValue_) < 1e-6f) return 0.0f;
    return std::clamp((value_ - minValue_) / (maxValue_ - minValue_), 0.0f, 1.0f);
}

void Slider::SetNormalizedValue(float v) {
    SetValue(minValue_ + (maxValue_ - minValue_) * std::clamp(v, 0.0f, 1.0f));
}

void Slider::SetDirection(SlideDirection direction) {
    if (direction_ == direction) return;
    direction_ = direction;
    UpdateVisuals();
}

std::string Slider::directionName() const {
    return std::string(ToString(direction_));
}

void Slider::SetDirectionName(const std::string& name) {
    if (auto v = ParseSlideDirection(name))
        SetDirection(*v);
    else
        Log::Warning("slider: unknown direction '{}'", name);
}

void Slider::SetFillRect(Ref<RectTransform> rect) {
    fillRect_ = std::move(rect);
    UpdateVisuals();
}

void Slider::SetHandleRect(Ref<RectTransform> rect) {
    handleRect_ = std::move(rect);
    UpdateVisuals();
}

int Slider::axis() const {
    return direction_ == SlideDirection::LeftToRight || direction_ == SlideDirection::RightToLeft ? 0 : 1;
}

bool Slider::reversed() const {
    return direction_ == SlideDirection::RightToLeft || direction_ == SlideDirection::TopToBottom;
}

// The handle's parent is preferred; a slider with only a fill measures the pointer against the
// fill's parent.
RectTransform* Slider::ClickRect() const {
    if (RectTransform* r = ParentRect(handleRect_.get())) return r;
    return ParentRect(fillRect_.get());
}

void Slider::UpdateVisuals() {
    const float t = normalizedValue();
    const int a = axis();
    if (RectTransform* fill = fillRect_.get(); fill && ParentRect(fill)) {
        glm::vec2 anchorMin{0.0f}, anchorMax{1.0f};
        // A filled image keeps full anchors and shows the value as its fill amount; doing both
        // would shorten it twice. Other fills are cut by one anchor: at t = 0.3 they span 0 to
        // 0.3, or 0.7 to 1 when reversed.
        auto* image = fill->gameObject().GetComponent<Image>();
        if (image && image->type() == Image::Type::Filled)
            image->SetFillAmount(t);
        else if (reversed())
            anchorMin[a] = 1.0f - t;
        else
            anchorMax[a] = t;
        fill->SetAnchorMin(anchorMin);
        fill->SetAnchorMax(anchorMax);
    }
    if (RectTransform* handle = handleRect_.get(); handle && ParentRect(handle)) {
        glm::vec2 anchorMin{0.0f}, anchorMax{1.0f};
        // Both anchors meet at one point on the axis, so the handle's length does not depend on
        // the value or the track.
        anchorMin[a] = anchorMax[a] = reversed() ? 1.0f - t : t;
        handle->SetAnchorMin(anchorMin);
        handle->SetAnchorMax(anchorMax);
    }
}

void Slider::OnEnable() {
    Selectable::OnEnable();
    // What a template wrote is checked now that every field is in.
    value_ = ClampValue(value_);
    // Needed even if clamping changed nothing, as fields written while inactive did not refresh
    // the visuals. The clamp above writes value_ directly, so enabling does not notify.
    UpdateVisuals();
}

bool Slider::MayDrag(const PointerEventData& eventData) const {
    return isActiveAndEnabled() && IsInteractable() && eventData.button == InputButton::Left;
}

// A press on the handle only records the grip, which OnDrag then subtracts; a press elsewhere
// moves the value at once with a zero offset.
void Slider::OnPointerDown(PointerEventData& eventData) {
    if (!MayDrag(eventData)) return;
    Selectable::OnPointerDown(eventData);
    grabOffset_ = glm::vec2(0.0f);
    RectTransform* handle = handleRect_.get();
    glm::vec2 local;
    if (handle && ParentRect(handle) &&
        handle->ContainsScreenPoint(eventData.position, eventData.enterEventCamera()) &&
        handle->ScreenPointToLocalPoint(eventData.position, eventData.pressEventCamera(), local)) {
        grabOffset_ = local - handle->rect().center();  // keep the grip: the value does not jump
    } else {
        UpdateDrag(eventData, eventData.pressEventCamera());
    }
}

void Slider::OnInitializePotentialDrag(PointerEventData& eventData) {
    // Lets dragging start without first covering the threshold distance, so small adjustments
    // register.
    eventData.useDragThreshold = false;
}

void Slider::OnDrag(PointerEventData& eventData) {
    if (!MayDrag(eventData)) return;
    UpdateDrag(eventData, eventData.pressEventCamera());
}

void Slider::UpdateDrag(const PointerEventData& eventData, const Camera* camera) {
    RectTransform* area = ClickRect();
    if (!area) return;
    const int a = axis();
    const Rect r = area->rect();
    // An area with no length on this axis has no positions to tell apart and would divide by zero
    // below.
    if (r.size()[a] <= 0.0f) return;
    glm::vec2 local;
    if (!area->ScreenPointToLocalPoint(eventData.position, camera, local)) return;
    // On an area 200 long starting at -100, a pointer at 40 with a grab offset of 10 gives 130 /
    // 200 = 0.65. In a range of 0 to 10 that sets 6.5, or 3.5 when reversed. Pointers beyond
    // either end are held at that end.
    const float t = std::clamp((local[a] - grabOffset_[a] - r.min()[a]) / r.size()[a], 0.0f, 1.0f);
    SetNormalizedValue(reversed() ? 1.0f - t : t);
}

}  // namespace engine
