#pragma once

#include <filesystem>
#include <memory>

#include "engine/render/IRenderer.h"

struct SDL_Renderer;
struct SDL_Surface;

namespace engine {

class SdlUiDrawer;

// Draws with SDL's software renderer into an RGBA surface in memory: screenshots, tests and
// machines without a display. Needs no video device. The screen size follows the surface.
class OffscreenRenderer : public IRenderer {
public:
    // Null (logged) when the surface or renderer cannot be made.
    static std::unique_ptr<OffscreenRenderer> Create(int width, int height, RendererSettings settings = {});
    ~OffscreenRenderer() override;

    void RenderFrame(Scene& scene) override;
    const RenderStats& stats() const override { return stats_; }
    const RendererSettings& settings() const override { return settings_; }
    void SetClearColor(Color color) override { settings_.clearColor = color; }

    int width() const { return width_; }
    int height() const { return height_; }
    // The last frame's pixel at engine screen coordinates (origin bottom-left); clear outside.
    Color PixelAt(int x, int y) const;
    // Writes the last frame as PNG; false (logged) on failure.
    bool SavePng(const std::filesystem::path& file) const;
    SDL_Surface* surface() const { return surface_; }

private:
    OffscreenRenderer(SDL_Surface* surface, SDL_Renderer* renderer, RendererSettings settings);

    SDL_Surface* surface_;
    SDL_Renderer* renderer_;
    std::unique_ptr<SdlUiDrawer> drawer_;
    RendererSettings settings_;
    RenderStats stats_;
    int width_, height_;
};

}  // namespace engine
