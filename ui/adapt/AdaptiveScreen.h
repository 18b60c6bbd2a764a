#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/object/Ref.h"
#include "engine/scene/Component.h"

namespace engine {
class CanvasScaler;
}

namespace quell {

// On the main canvas: decides once whether the canvas scales with the screen's width (screens
// narrower than the reference) or height, and converts between screen pixels and reference units.
class AdaptiveScreen : public engine::Component {
public:
    // The main canvas's scaler, set when the component is created.
    static inline engine::Ref<engine::CanvasScaler> canvasScaler;

    void Awake() override;

    // Screen pixels to reference units; reference units to screen pixels. Without a scaler (no
    // AdaptiveScreen created yet) the value comes back unchanged.
    static float GetFixed(float value);
    static float GetFixed2(float value);
    // A world point seen by the main camera, in reference units from the screen's lower left;
    // (-1, -1) outside the view or without a camera.
    static glm::vec2 WorldPosToUIPos(glm::vec3 worldPos);
};

}  // namespace quell
