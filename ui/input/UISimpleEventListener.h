#pragma once

#include <any>

#include "engine/object/Ref.h"
#include "engine/scene/Component.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/UiEvent.h"

namespace engine {
class BaseEventData;
class GameObject;
class PointerEventData;
}  // namespace engine

namespace quell {

// The click, down and up half of UIEventListener, on a plain component: an object that carries
// it takes no drag, hover or selection events away from its parents.
class UISimpleEventListener : public engine::Component,
                              public engine::IPointerClickHandler,
                              public engine::IPointerDownHandler,
                              public engine::IPointerUpHandler {
public:
    using VoidDelegate = engine::UiEvent<UISimpleEventListener&>;

    VoidDelegate onPointerClick;
    VoidDelegate onPointerDown;
    VoidDelegate onPointerUp;
    std::any data;
    engine::Ref<engine::BaseEventData> eventData;

    static UISimpleEventListener* Get(engine::GameObject& go);
    static UISimpleEventListener* Get(engine::GameObject& go, std::any data);

    engine::PointerEventData* pointerEventData() const;

    void OnPointerClick(engine::PointerEventData& event) override;
    void OnPointerDown(engine::PointerEventData& event) override;
    void OnPointerUp(engine::PointerEventData& event) override;

private:
    void Forward(const VoidDelegate& handlers, engine::PointerEventData& event);
};

}  // namespace quell
