/*
 * Runs the hooks due before canvases are drawn and lays out root canvases. The hooks form one list
 * for the whole process. UpdateRootLayout takes the pixel area from the render camera or the
 * screen, lets an enabled CanvasScaler refresh scaleFactor_, and then sizes, places and scales the
 * rect from both.
 */
#include "engine/ui/Canvas.h"

#include <cmath>
#include <utility>
#include <vector>

#include <glm/trigonometric.hpp>

#include "engine/object/Log.h"
#include "engine/scene/Camera.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SafeCall.h"
#include "engine/scene/Screen.h"
#include "engine/ui/CanvasScaler.h"

namespace engine {

namespace {

struct WillRenderHook {
    Canvas::HookId id;
    std::function<void()> fn;
};

std::vector<WillRenderHook>& Hooks() {
    static std::vector<WillRenderHook> hooks;
    return hooks;
}

}  // namespace

// Ids start at 1 and are not reused, so removing an old id a second time does nothing.
Canvas::HookId Canvas::AddWillRenderCanvasesHook(std::function<void()> hook) {
    static HookId next = 1;
    Hooks().push_back({next, std::move(hook)});
    return next++;
}

void Canvas::RemoveWillRenderCanvasesHook(HookId id) {
    std::erase_if(Hooks(), [id](const WillRenderHook& h) { return h.id == id; });
}

// Because a copy is run, a hook removed during the run is still called in it, and one added waits
// for the next run.
void Canvas::RunWillRenderCanvasesHooks() {
    auto snapshot = Hooks();  // a hook may add or remove hooks
    for (auto& hook : snapshot) SafeCall("willRenderCanvases", hook.fn);
}

Camera* Canvas::worldCamera() const {
    return worldCamera_.get();
}

void Canvas::SetWorldCamera(Camera* camera) {
    worldCamera_ = camera;
}

bool Canvas::isRootCanvas() const {
    for (GameObject* g = gameObject().parent(); g; g = g->parent())
        if (auto* c = g->GetComponent<Canvas>(); c && c->enabled()) return false;
    return true;
}

// Climbs all the way up and keeps the last enabled canvas found, which is the outermost; without
// one the canvas is its own root.
Canvas* Canvas::rootCanvas() const {
    const Canvas* root = this;
    for (GameObject* g = gameObject().parent(); g; g = g->parent())
        if (auto* c = g->GetComponent<Canvas>(); c && c->enabled()) root = c;
    return const_cast<Canvas*>(root);
}

// Only the root's mode and camera count; those set on a nested canvas are ignored.
Camera* Canvas::renderCamera() const {
    const Canvas* root = rootCanvas();
    if (root->renderMode_ != RenderMode::ScreenSpaceCamera) return nullptr;
    Camera* cam = root->worldCamera_.get();
    return cam && cam->enabled() ? cam : nullptr;
}

void Canvas::UpdateRootLayout() {
    if (!isRootCanvas()) return;
    RectTransform* rt = rectTransform();
    if (!rt) {
        if (!warnedNoRect_)
            Log::Warning("canvas '{}' has no rect transform and is not laid out", gameObject().name());
        warnedNoRect_ = true;
        return;
    }
    Camera* cam = renderCamera();
    Rect pixels = cam ? cam->pixelRect()
                      : Rect(0, 0, static_cast<float>(Screen::width), static_cast<float>(Screen::height));
    // Must come before the size is set, which divides by the scale factor.
    if (auto* scaler = GetComponent<CanvasScaler>(); scaler && scaler->enabled())
        SetScaleFactor(scaler->ComputeScaleFactor(pixels.size()));

    rt->SetAnchorMin({0, 0});
    rt->SetAnchorMax({0, 0});
    rt->SetPivot({0.5f, 0.5f});
    // A 1080 x 1920 screen at scale factor 2 gives a 540 x 960 rect, and the local scale of 2
    // below makes an overlay cover all the pixels again.
    rt->SetSizeDelta(pixels.size() / scaleFactor_);
    if (!cam) {
        rt->SetPosition({pixels.center(), 0.0f});
        rt->SetRotation(glm::quat(1, 0, 0, 0));
        rt->SetLocalScale(glm::vec3(scaleFactor_));
        return;
    }
    // In front of the camera at planeDistance, one canvas unit per 1 / scaleFactor pixels.
    Transform& ct = cam->transform();
    // In perspective the canvas is kept just beyond the near plane, however small planeDistance_
    // is.
    float distance =
        cam->orthographic ? planeDistance_ : std::max(planeDistance_, cam->nearClipPlane + 0.001f);
    float viewHeight = cam->orthographic ? 2.0f * cam->orthographicSize
                                         : 2.0f * distance * std::tan(glm::radians(cam->fieldOfView) * 0.5f);
    // With an orthographicSize of 5 the view is 10 units high; over 1000 pixels that is 0.01 units
    // per pixel, and scale factor 2 gives a local scale of 0.02. A zero height avoids the
    // division.
    float unitsPerPixel = pixels.height > 0 ? viewHeight / pixels.height : 1.0f;
    rt->SetPosition(ct.position() + ct.TransformDirection({0, 0, 1}) * distance);
    rt->SetRotation(ct.rotation());
    rt->SetLocalScale(glm::vec3(unitsPerPixel * scaleFactor_));
}

}  // namespace engine
