#pragma once

#include <cstdint>

#include "engine/object/Color.h"

namespace engine {

class Scene;

struct RenderStats {
    std::int64_t frames = 0;
    // Of the last frame:
    int items = 0;      // graphics drawn
    int drawCalls = 0;  // geometry submissions
    int vertices = 0;
};

struct RendererSettings {
    Color clearColor = Color::Black();
};

// Draws the scene's UI in the global draw order. The frame loop calls RenderFrame once per frame,
// as its last step; nothing else is needed from it.
class IRenderer {
public:
    virtual ~IRenderer() = default;

    virtual void RenderFrame(Scene& scene) = 0;

    virtual const RenderStats& stats() const = 0;
    virtual const RendererSettings& settings() const = 0;
    virtual void SetClearColor(Color color) = 0;
};

}  // namespace engine
