#pragma once

#include <vector>

#include "engine/ui/BaseRaycaster.h"

namespace engine {

class Canvas;

// Casts pointers into the graphics of its canvas, topmost first in the global draw order. A
// graphic is hit when it is a raycast target, no canvas group above it stops raycasts, the point
// is inside its mask clip and its rect, and no raycast filter on it or above it (up to its sorting
// canvas) refuses the point. A graphic belongs to the nearest raycaster above it, so a nested
// canvas needs no raycaster of its own.
class GraphicRaycaster : public BaseRaycaster {
public:
    // Graphics turned to face away from the viewer are not hit.
    bool ignoreReversedGraphics = true;

    ~GraphicRaycaster() override;
    void Awake() override;
    void OnDestroy() override;

    void Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& results) override;
    Camera* eventCamera() const override;
    Canvas* canvas() const;
};

}  // namespace engine
