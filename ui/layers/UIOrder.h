#pragma once

#include <vector>

#include "engine/object/Ref.h"
#include "engine/scene/Component.h"

namespace engine {
class Canvas;
class Renderer;
}  // namespace engine

namespace quell {

// Carries one sorting order of a page: applied to the canvas on its object (switched to its own
// sorting), or, without a canvas, to every renderer below it, whose earlier orders it keeps to give
// back when it is destroyed.
class UIOrder : public engine::Component {
public:
    int mSortingOrder = 0;
    engine::Ref<engine::Renderer> mRenderer;
    // Parallel to childrenderers: their orders before they were last overwritten.
    std::vector<int> previousSortingOrder;
    std::vector<engine::Ref<engine::Renderer>> childrenderers;
    engine::Ref<engine::Canvas> canvas;

    // The canvas's order when the object has a canvas, else the given one.
    int sortingOrder() const;
    void SetSortingOrder(int order);

    void UpdateOrder();
    void ResetRenderQueue();

    void Awake() override;
    void OnTransformChildrenChanged() override;
    void OnDestroy() override;
};

}  // namespace quell
