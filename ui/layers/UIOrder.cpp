/*
 * SetSortingOrder records the order and UpdateOrder applies it, to the object's own canvas if it
 * has one, otherwise to the renderers below. In the second case childrenderers and
 * previousSortingOrder are rebuilt together, index by index. ResetRenderQueue reads the same pair
 * to hand the saved orders back.
 */
#include "ui/layers/UIOrder.h"

#include <algorithm>

#include "engine/anim/Renderer.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"

namespace quell {

int UIOrder::sortingOrder() const {
    if (auto* own = gameObject().GetComponent<engine::Canvas>()) return own->sortingOrder();
    return mSortingOrder;
}

void UIOrder::SetSortingOrder(int order) {
    mSortingOrder = order;
    UpdateOrder();
}

void UIOrder::UpdateOrder() {
    if (!canvas) canvas = engine::Ref<engine::Canvas>(gameObject().GetComponent<engine::Canvas>());
    if (engine::Canvas* own = canvas.get()) {
        own->SetOverrideSorting(true);
        own->SetSortingOrder(mSortingOrder);
        return;
    }
    // Dead renderers are left out because the sort below dereferences each entry without a check.
    childrenderers.clear();
    for (engine::Renderer* renderer : gameObject().GetComponentsInChildren<engine::Renderer>(true))
        if (renderer->IsAlive()) childrenderers.emplace_back(renderer);
    // Every renderer has a material here (the default one at least), so the orders alone decide.
    std::stable_sort(childrenderers.begin(), childrenderers.end(),
                     [](const auto& a, const auto& b) { return a->sortingOrder() < b->sortingOrder(); });
    previousSortingOrder.assign(childrenderers.size(), 0);
    for (std::size_t i = 0; i < childrenderers.size(); ++i) {
        engine::Renderer* renderer = childrenderers[i].get();
        if (!renderer) continue;
        previousSortingOrder[i] = renderer->sortingOrder();
        renderer->SetSortingOrder(mSortingOrder);
    }
}

// Renderers destroyed since then come back as null and are skipped; with none gathered, nothing
// happens.
void UIOrder::ResetRenderQueue() {
    for (std::size_t i = 0; i < childrenderers.size() && i < previousSortingOrder.size(); ++i)
        if (engine::Renderer* renderer = childrenderers[i].get())
            renderer->SetSortingOrder(previousSortingOrder[i]);
}

void UIOrder::Awake() {
    if (!mRenderer) mRenderer = engine::Ref<engine::Renderer>(gameObject().GetComponent<engine::Renderer>());
}

// Lets renderers that arrive with new children take the order as well.
void UIOrder::OnTransformChildrenChanged() {
    UpdateOrder();
}

void UIOrder::OnDestroy() {
    ResetRenderQueue();
}

}  // namespace quell
