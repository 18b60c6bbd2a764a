#pragma once

#include <vector>

#include "engine/render/IRenderer.h"
#include "engine/ui/DrawOrder.h"

namespace engine {

// Draws nothing. Headless runs only count frames; with collectDrawOrder it also walks the draw
// order and brings every mesh up to date, as a drawing renderer would, and counts them.
class NullRenderer : public IRenderer {
public:
    explicit NullRenderer(bool collectDrawOrder = false) : collect_(collectDrawOrder) {}

    void RenderFrame(Scene& scene) override;
    const RenderStats& stats() const override { return stats_; }
    const RendererSettings& settings() const override { return settings_; }
    void SetClearColor(Color color) override { settings_.clearColor = color; }

private:
    bool collect_;
    RenderStats stats_;
    RendererSettings settings_;
    std::vector<DrawItem> items_;
};

}  // namespace engine
