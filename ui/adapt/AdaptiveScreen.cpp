/*
 * Fits the canvas to the screen along one axis and converts lengths with that same choice. Awake
 * stores the scaler in a static reference and sets its match to 0 for width or 1 for height; the
 * static conversions read both back, so they work from anywhere once Awake has run.
 */
#include "ui/adapt/AdaptiveScreen.h"

#include "engine/scene/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Screen.h"
#include "engine/ui/CanvasScaler.h"

namespace quell {

void AdaptiveScreen::Awake() {
    auto* scaler = gameObject().GetComponent<engine::CanvasScaler>();
    canvasScaler = engine::Ref<engine::CanvasScaler>(scaler);
    if (!scaler || engine::Screen::height <= 0) return;
    const glm::vec2 reference = scaler->referenceResolution();
    // With a 1080x1920 reference, a 1440x3200 screen gives 0.45 against 0.5625, so width is
    // matched.
    const float screenRatio =
        static_cast<float>(engine::Screen::width) / static_cast<float>(engine::Screen::height);
    scaler->SetMatchWidthOrHeight(screenRatio < reference.x / reference.y ? 0.0f : 1.0f);
}

float AdaptiveScreen::GetFixed(float value) {
    engine::CanvasScaler* scaler = canvasScaler.get();
    // The screen size is the divisor here, so zero must be ruled out; GetFixed2 divides by the
    // reference instead.
    if (!scaler || engine::Screen::width <= 0 || engine::Screen::height <= 0) return value;
    const glm::vec2 reference = scaler->referenceResolution();
    // In the 1440x3200 case 100 pixels become 100 * 1080 / 1440 = 75 units, and GetFixed2 turns 75
    // back into 100.
    if (scaler->matchWidthOrHeight() != 0.0f)
        return value * reference.y / static_cast<float>(engine::Screen::height);
    return value * reference.x / static_cast<float>(engine::Screen::width);
}

float AdaptiveScreen::GetFixed2(float value) {
    engine::CanvasScaler* scaler = canvasScaler.get();
    if (!scaler) return value;
    const glm::vec2 reference = scaler->referenceResolution();
    if (scaler->matchWidthOrHeight() != 0.0f)
        return static_cast<float>(engine::Screen::height) * value / reference.y;
    return static_cast<float>(engine::Screen::width) * value / reference.x;
}

glm::vec2 AdaptiveScreen::WorldPosToUIPos(glm::vec3 worldPos) {
    engine::Scene* scene = engine::Scene::Current();
    engine::Camera* camera = scene ? scene->mainCamera() : nullptr;
    if (!camera) return {-1.0f, -1.0f};
    const glm::vec3 viewport = camera->WorldToViewportPoint(worldPos);
    if (viewport.x < 0.0f || viewport.x > 1.0f || viewport.y < 0.0f || viewport.y > 1.0f)
        return {-1.0f, -1.0f};
    return {GetFixed(viewport.x * static_cast<float>(engine::Screen::width)),
            GetFixed(viewport.y * static_cast<float>(engine::Screen::height))};
}

}  // namespace quell
