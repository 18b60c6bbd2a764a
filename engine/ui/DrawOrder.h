#pragma once

#include <vector>

#include <glm/mat4x4.hpp>

#include "engine/object/Ref.h"
#include "engine/scene/Rect.h"

namespace engine {

class Camera;
class Canvas;
class Graphic;
class Scene;
class Transform;

// One graphic in the global draw order, with what its ancestors say about it.
struct DrawItem {
    Ref<Graphic> graphic;
    Ref<Canvas> canvas;  // the canvas whose sorting places it: its root or a nested override canvas
    Ref<Canvas> rootCanvas;
    Ref<Camera> camera;    // camera-mode canvases; empty for an overlay (screen = world)
    int sortingOrder = 0;  // of `canvas`
    bool clipped = false;
    Rect clipRect;       // screen pixels (origin bottom-left) when clipped; may be empty
    float alpha = 1.0f;  // canvas-group alphas multiplied
    bool blocksRaycasts = true;
    bool interactable = true;
    bool visible = true;  // false for a mask's own graphic with showMaskGraphic off
};

// Lays out every root canvas (scalers, screen size, camera) after the will-render hooks ran.
void UpdateCanvases(Scene& scene);

// The order graphics are drawn in, back to front; the raycaster walks the same list front to back.
// Camera-mode canvases come before overlays (by camera depth); then root canvases and nested
// override canvases by sortingOrder, ties in hierarchy order; inside a canvas, hierarchy order
// depth-first. Inactive objects, disabled graphics and disabled canvases' subtrees are left out.
// Canvases are updated first.
void CollectDrawOrder(Scene& scene, std::vector<DrawItem>& out);
std::vector<DrawItem> CollectDrawOrder(Scene& scene);

// Local coordinates of `transform` to screen pixels (origin bottom-left), through `camera` or, for
// an overlay, world = screen. Apply with a perspective divide by w.
glm::mat4 LocalToScreenMatrix(const Transform& transform, const Camera* camera);

}  // namespace engine
