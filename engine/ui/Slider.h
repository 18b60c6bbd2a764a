#pragma once

#include <string>

#include <glm/vec2.hpp>

#include "engine/object/Ref.h"
#include "engine/ui/ControlEnums.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class Camera;
class Image;
class RectTransform;

// A value between minValue and maxValue, set by pressing or dragging along the handle's parent
// rect (else the fill's). The fill rect is stretched from the start edge to the value (or, for a
// filled image, its fill amount set); the handle rect is anchored at the value. Dragging starts at
// once, without the event system's threshold, and keeps the spot where the handle was grabbed.
class Slider : public Selectable, public IInitializePotentialDragHandler, public IDragHandler {
public:
    UiEvent<float> onValueChanged;

    float minValue() const { return minValue_; }
    void SetMinValue(float v);
    float maxValue() const { return maxValue_; }
    void SetMaxValue(float v);
    bool wholeNumbers() const { return wholeNumbers_; }
    void SetWholeNumbers(bool on);

    float value() const { return value_; }
    // Clamped to the range (and rounded for whole numbers); raises onValueChanged when it changes.
    void SetValue(float v) { Set(v, true); }
    void SetValueWithoutNotify(float v) { Set(v, false); }
    // The value as 0..1 of the range (0 for an empty range).
    float normalizedValue() const;
    void SetNormalizedValue(float v);

    SlideDirection direction() const { return direction_; }
    void SetDirection(SlideDirection direction);
    std::string directionName() const;
    void SetDirectionName(const std::string& name);

    RectTransform* fillRect() const { return fillRect_.get(); }
    Ref<RectTransform> fillRectRef() const { return fillRect_; }
    void SetFillRect(Ref<RectTransform> rect);
    RectTransform* handleRect() const { return handleRect_.get(); }
    Ref<RectTransform> handleRectRef() const { return handleRect_; }
    void SetHandleRect(Ref<RectTransform> rect);

    // Template setters: before the slider is live they store the value as written, so that the
    // order of "value", "minValue" and "maxValue" in a file does not matter; it is checked once
    // the slider is enabled.
    void SetValueField(float v);
    void SetMinValueField(float v);
    void SetMaxValueField(float v);

    void OnEnable() override;
    void OnPointerDown(PointerEventData& eventData) override;
    void OnInitializePotentialDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;

private:
    void Set(float v, bool notify);
    float ClampValue(float v) const;
    bool MayDrag(const PointerEventData& eventData) const;
    void UpdateDrag(const PointerEventData& eventData, const Camera* camera);
    void UpdateVisuals();
    int axis() const;
    bool reversed() const;
    RectTransform* ClickRect() const;

    float minValue_ = 0.0f;
    float maxValue_ = 1.0f;
    bool wholeNumbers_ = false;
    float value_ = 0.0f;
    SlideDirection direction_ = SlideDirection::LeftToRight;
    Ref<RectTransform> fillRect_;
    Ref<RectTransform> handleRect_;
    glm::vec2 grabOffset_{0.0f};
};

}  // namespace engine
