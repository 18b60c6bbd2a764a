#pragma once

#include <glm/vec2.hpp>

#include "engine/ui/EventInterfaces.h"
#include "engine/ui/UIBehaviour.h"

namespace engine {

class Application;
class GameObject;

// Picks its rect up when dragged and keeps it under the pointer, at the spot where it was grabbed,
// until it is let go.
class DemoDraggable : public UIBehaviour,
                      public IBeginDragHandler,
                      public IDragHandler,
                      public IEndDragHandler {
public:
    bool dragging() const { return dragging_; }

    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnEndDrag(PointerEventData& eventData) override;
    void OnDisable() override;

private:
    bool PointerInParent(glm::vec2 screenPoint, const PointerEventData& eventData, glm::vec2& local) const;

    bool dragging_ = false;
    glm::vec2 grab_{0.0f};
};

// The engine's demo (quellbrook --demo), from the templates under resources/Demo: a button that
// slides a panel in and out with a tween, a die to drag about, a list of 20 rows in a scroll view
// with a scrollbar, a slider with its value, and a button that sets off a burst of particles.
// Returns the scene's root, or null (logged) when a template cannot be loaded.
GameObject* BuildDemoScene(Application& app);

}  // namespace engine
