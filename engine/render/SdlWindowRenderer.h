#pragma once

#include <memory>
#include <string>

#include "engine/render/IRenderer.h"

struct SDL_Renderer;
struct SDL_Window;

namespace engine {

class SdlUiDrawer;

struct WindowSettings {
    std::string title = "Quellbrook";
    int width = 540;  // the 1080 x 1920 reference at half size
    int height = 960;
    bool resizable = true;
    bool vsync = false;
    RendererSettings render;
};

// The game as a player sees it: an SDL window with an SDL_Renderer (hardware when there is one).
// The screen size follows the window's drawable size.
class SdlWindowRenderer : public IRenderer {
public:
    // Null (logged) when no window can be opened.
    static std::unique_ptr<SdlWindowRenderer> Create(WindowSettings settings = {});
    ~SdlWindowRenderer() override;

    void RenderFrame(Scene& scene) override;
    const RenderStats& stats() const override { return stats_; }
    const RendererSettings& settings() const override { return settings_.render; }
    void SetClearColor(Color color) override { settings_.render.clearColor = color; }

    SDL_Window* window() const { return window_; }
    SDL_Renderer* renderer() const { return renderer_; }

private:
    SdlWindowRenderer(SDL_Window* window, SDL_Renderer* renderer, WindowSettings settings);

    SDL_Window* window_;
    SDL_Renderer* renderer_;
    std::unique_ptr<SdlUiDrawer> drawer_;
    WindowSettings settings_;
    RenderStats stats_;
};

}  // namespace engine
