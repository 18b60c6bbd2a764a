#pragma once

#include <string>

#include <glm/vec2.hpp>

#include "engine/object/Ref.h"
#include "engine/ui/ControlEnums.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class Camera;
class RectTransform;

// A handle that covers `size` (0..1) of its parent rect and sits at `value` (0..1) of the room
// left. Dragging the handle moves it from where it was grabbed; pressing the track beside it
// brings the handle's middle to the pointer. A scroll rect keeps value and size in step with its
// content and follows the value when the handle is dragged.
class Scrollbar : public Selectable,
                  public IInitializePotentialDragHandler,
                  public IBeginDragHandler,
                  public IDragHandler {
public:
    UiEvent<float> onValueChanged;

    float value() const { return value_; }
    void SetValue(float v) { Set(v, true); }
    void SetValueWithoutNotify(float v) { Set(v, false); }
    float size() const { return size_; }
    void SetSize(float size);

    SlideDirection direction() const { return direction_; }
    void SetDirection(SlideDirection direction);
    std::string directionName() const;
    void SetDirectionName(const std::string& name);

    RectTransform* handleRect() const { return handleRect_.get(); }
    Ref<RectTransform> handleRectRef() const { return handleRect_; }
    void SetHandleRect(Ref<RectTransform> rect);

    // 0 for left-to-right and right-to-left, 1 for the vertical directions.
    int axis() const;

    void OnEnable() override;
    void OnPointerDown(PointerEventData& eventData) override;
    void OnInitializePotentialDrag(PointerEventData& eventData) override;
    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;

private:
    void Set(float v, bool notify);
    bool MayDrag(const PointerEventData& eventData) const;
    void UpdateDrag(const PointerEventData& eventData, const Camera* camera);
    void UpdateVisuals();
    bool reversed() const;
    RectTransform* Track() const;

    float value_ = 0.0f;
    float size_ = 0.2f;
    SlideDirection direction_ = SlideDirection::LeftToRight;
    Ref<RectTransform> handleRect_;
    glm::vec2 grabOffset_{0.0f};
};

}  // namespace engine
