#pragma once

#include <string>

#include <glm/vec2.hpp>

#include "engine/object/Ref.h"
#include "engine/ui/ControlEnums.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/UIBehaviour.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class RectTransform;
class Scrollbar;

// Moves a content rect inside a viewport (its own rect unless one is set) by dragging, past the
// event system's drag threshold, and by the scroll wheel. Elastic content may be dragged past the
// edges against a growing pull and springs back in about `elasticity` seconds; clamped content
// stops at them. Let go, it keeps its velocity, which decays by decelerationRate per second.
// Movement runs on unscaled time in LateUpdate, and every frame that moved anything raises
// onValueChanged with the normalized position (0 at the left / bottom, 1 at the right / top).
class ScrollRect : public UIBehaviour,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
public:
    UiEvent<glm::vec2> onValueChanged;

    RectTransform* content() const { return content_.get(); }
    Ref<RectTransform> contentRef() const { return content_; }
    void SetContent(Ref<RectTransform> content);
    RectTransform* viewport() const { return viewport_.get(); }
    Ref<RectTransform> viewportRef() const { return viewport_; }
    void SetViewport(Ref<RectTransform> viewport);
    // The viewport, else its own rect.
    RectTransform* viewRect() const;

    bool horizontal() const { return horizontal_; }
    void SetHorizontal(bool on) { horizontal_ = on; }
    bool vertical() const { return vertical_; }
    void SetVertical(bool on) { vertical_ = on; }
    MovementType movementType() const { return movementType_; }
    void SetMovementType(MovementType type) { movementType_ = type; }
    std::string movementTypeName() const;
    void SetMovementTypeName(const std::string& name);
    float elasticity() const { return elasticity_; }
    void SetElasticity(float seconds) { elasticity_ = seconds; }
    bool inertia() const { return inertia_; }
    void SetInertia(bool on) { inertia_ = on; }
    // The share of velocity left after one second.
    float decelerationRate() const { return decelerationRate_; }
    void SetDecelerationRate(float rate) { decelerationRate_ = rate; }
    float scrollSensitivity() const { return scrollSensitivity_; }
    void SetScrollSensitivity(float s) { scrollSensitivity_ = s; }

    Scrollbar* horizontalScrollbar() const { return horizontalScrollbar_.get(); }
    Ref<Scrollbar> horizontalScrollbarRef() const { return horizontalScrollbar_; }
    void SetHorizontalScrollbar(Ref<Scrollbar> scrollbar);
    Scrollbar* verticalScrollbar() const { return verticalScrollbar_.get(); }
    Ref<Scrollbar> verticalScrollbarRef() const { return verticalScrollbar_; }
    void SetVerticalScrollbar(Ref<Scrollbar> scrollbar);

    // Canvas units per second.
    glm::vec2 velocity() const { return velocity_; }
    void SetVelocity(glm::vec2 v) { velocity_ = v; }
    void StopMovement() { velocity_ = glm::vec2(0.0f); }
    bool dragging() const { return dragging_; }

    // 0..1 per axis; content no larger than the viewport reads 0 or 1 by which side it is on.
    glm::vec2 normalizedPosition() const;
    void SetNormalizedPosition(glm::vec2 position);
    float horizontalNormalizedPosition() const;
    void SetHorizontalNormalizedPosition(float value) { SetNormalizedPositionOnAxis(value, 0); }
    float verticalNormalizedPosition() const;
    void SetVerticalNormalizedPosition(float value) { SetNormalizedPositionOnAxis(value, 1); }
    // Places the content so that `value` of what is hidden lies before the viewport on `axis`;
    // stops movement on that axis.
    void SetNormalizedPositionOnAxis(float value, int axis);

    // Moves the content (axes that do not scroll keep their value); what a drag, the wheel and
    // the movement step all go through, so a subclass can follow or adjust every move.
    virtual void SetContentAnchoredPosition(glm::vec2 position);

    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

    void OnInitializePotentialDrag(PointerEventData& eventData) override;
    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnEndDrag(PointerEventData& eventData) override;
    void OnScroll(PointerEventData& eventData) override;

private:
    struct Bounds {
        glm::vec2 min{0.0f}, max{0.0f};
        glm::vec2 size() const { return max - min; }
        bool operator==(const Bounds&) const = default;
    };

    // The viewport's rect and the content's box in the viewport's space; content smaller than the
    // viewport counts as viewport-sized, grown around the content's pivot.
    void ComputeBounds(Bounds& view, Bounds& content) const;
    void UpdateBounds() { ComputeBounds(viewBounds_, contentBounds_); }
    // How far the content, moved by `delta`, would have to move back to sit inside the viewport.
    glm::vec2 CalculateOffset(glm::vec2 delta) const;
    static float NormalizedOnAxis(const Bounds& view, const Bounds& content, int axis);
    bool LocalPointInView(const PointerEventData& eventData, glm::vec2& local) const;
    void UpdateScrollbars(glm::vec2 offset);
    void ListenToScrollbars();
    void StopListeningToScrollbars();
    void RememberState();

    Ref<RectTransform> content_;
    Ref<RectTransform> viewport_;
    bool horizontal_ = true;
    bool vertical_ = true;
    MovementType movementType_ = MovementType::Elastic;
    float elasticity_ = 0.1f;
    bool inertia_ = true;
    float decelerationRate_ = 0.135f;
    float scrollSensitivity_ = 1.0f;
    Ref<Scrollbar> horizontalScrollbar_;
    Ref<Scrollbar> verticalScrollbar_;
    UiEvent<float>::ListenerId horizontalListener_ = 0;
    UiEvent<float>::ListenerId verticalListener_ = 0;
    Ref<Scrollbar> listenedHorizontal_;
    Ref<Scrollbar> listenedVertical_;

    glm::vec2 velocity_{0.0f};
    bool dragging_ = false;
    bool scrolling_ = false;
    glm::vec2 pointerStartLocal_{0.0f};
    glm::vec2 contentStartPosition_{0.0f};
    Bounds viewBounds_, contentBounds_;
    // What the last frame ended with, to tell whether anything moved.
    bool hasPrevious_ = false;
    Bounds prevViewBounds_, prevContentBounds_;
    glm::vec2 prevPosition_{0.0f};
};

}  // namespace engine
