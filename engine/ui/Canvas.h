#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/object/Ref.h"
#include "engine/ui/UIBehaviour.h"

namespace engine {

class Camera;

enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera };

// Extra vertex channels a canvas passes to its shaders (bit flags).
enum AdditionalCanvasShaderChannels : unsigned {
    kChannelsNone = 0,
    kChannelTexCoord1 = 1,
    kChannelTexCoord2 = 2,
    kChannelTexCoord3 = 4,
    kChannelNormal = 8,
    kChannelTangent = 16,
};

// The root of a drawn UI tree. A root canvas covers the screen (overlay) or stands in front of its
// camera; its rect is the screen size divided by scaleFactor. A nested canvas draws in its parent's
// order unless it overrides the sorting with its own sortingOrder.
class Canvas : public UIBehaviour {
public:
    Canvas() : UIBehaviour(kCanvas) {}

    RenderMode renderMode() const { return renderMode_; }
    void SetRenderMode(RenderMode mode) { renderMode_ = mode; }
    std::string renderModeName() const;  // "overlay" or "camera"
    void SetRenderModeName(const std::string& name);
    Camera* worldCamera() const;
    void SetWorldCamera(Camera* camera);
    float planeDistance() const { return planeDistance_; }
    void SetPlaneDistance(float d) { planeDistance_ = d; }

    bool overrideSorting() const { return overrideSorting_; }
    void SetOverrideSorting(bool on) { overrideSorting_ = on; }
    int sortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }

    float scaleFactor() const { return scaleFactor_; }
    void SetScaleFactor(float factor) { scaleFactor_ = factor > 0 ? factor : 1.0f; }
    float referencePixelsPerUnit() const { return referencePixelsPerUnit_; }
    void SetReferencePixelsPerUnit(float ppu) { referencePixelsPerUnit_ = ppu > 0 ? ppu : 100.0f; }
    unsigned additionalShaderChannels() const { return shaderChannels_; }
    void SetAdditionalShaderChannels(unsigned channels) { shaderChannels_ = channels; }

    // No enabled canvas above it.
    bool isRootCanvas() const;
    Canvas* rootCanvas() const;
    // The camera a screen point is seen through: the root's camera in camera mode, null for an
    // overlay (where screen and world coincide) or a camera-mode canvas without a live camera.
    Camera* renderCamera() const;

    // Sizes and places a root canvas from the screen (and camera); nothing for nested canvases.
    void UpdateRootLayout();

    // Called before every canvas update, for work that must finish before drawing (layout).
    using HookId = std::uint64_t;
    static HookId AddWillRenderCanvasesHook(std::function<void()> hook);
    static void RemoveWillRenderCanvasesHook(HookId id);
    static void RunWillRenderCanvasesHooks();

private:
    RenderMode renderMode_ = RenderMode::ScreenSpaceOverlay;
    Ref<Camera> worldCamera_;
    float planeDistance_ = 100.0f;
    bool overrideSorting_ = false;
    int sortingOrder_ = 0;
    float scaleFactor_ = 1.0f;
    float referencePixelsPerUnit_ = 100.0f;
    unsigned shaderChannels_ = kChannelsNone;
    bool warnedNoRect_ = false;
};

}  // namespace engine
