/*
 * Opens an SDL window with a renderer and draws a scene into it one frame at a time. Create runs
 * the steps that can fail and passes finished handles to the constructor, so an instance has both
 * a window and a renderer until its destructor releases them. RenderFrame then updates the screen
 * size, draws through the SdlUiDrawer and presents, in that order.
 */
#include "engine/render/SdlWindowRenderer.h"

#include <SDL2/SDL.h>

#include "engine/object/Log.h"
#include "engine/render/SdlUiDrawer.h"
#include "engine/scene/Screen.h"

namespace engine {

std::unique_ptr<SdlWindowRenderer> SdlWindowRenderer::Create(WindowSettings settings) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        Log::Error("window: no video: {}", SDL_GetError());
        return nullptr;
    }
    // Set before the drawer makes any texture, because SDL reads this hint when a texture is
    // created.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");  // the reference size is scaled down: filter
    Uint32 flags = SDL_WINDOW_ALLOW_HIGHDPI | (settings.resizable ? SDL_WINDOW_RESIZABLE : 0);
    SDL_Window* window = SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED,
                                          SDL_WINDOWPOS_CENTERED, settings.width, settings.height, flags);
    if (!window) {
        Log::Error("window: cannot open {} x {}: {}", settings.width, settings.height, SDL_GetError());
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    Uint32 rendererFlags = SDL_RENDERER_ACCELERATED | (settings.vsync ? SDL_RENDERER_PRESENTVSYNC : 0);
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, rendererFlags);
    if (!renderer) {
        Log::Warning("window: no accelerated renderer ({}), drawing in software", SDL_GetError());
        renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    }
    if (!renderer) {
        Log::Error("window: no renderer: {}", SDL_GetError());
        SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    return std::unique_ptr<SdlWindowRenderer>(new SdlWindowRenderer(window, renderer, std::move(settings)));
}

SdlWindowRenderer::SdlWindowRenderer(SDL_Window* window, SDL_Renderer* renderer, WindowSettings settings)
    : window_(window),
      renderer_(renderer),
      drawer_(std::make_unique<SdlUiDrawer>(renderer)),
      settings_(std::move(settings)) {}

SdlWindowRenderer::~SdlWindowRenderer() {
    // The drawer's texture cache was built on renderer_, so it goes while the renderer still
    // exists; the rest follows in reverse order of creation.
    drawer_.reset();
    SDL_DestroyRenderer(renderer_);
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void SdlWindowRenderer::RenderFrame(Scene& scene) {
    int w = 0, h = 0;
    if (SDL_GetRendererOutputSize(renderer_, &w, &h) != 0 || w < 1 || h < 1) return;  // minimised
    // The output size is in pixels: a 540 x 960 window on a display with scale 2 gives 1080 x
    // 1920. Screen must hold it before Draw runs.
    if (Screen::width != w || Screen::height != h) Screen::Set(w, h, Screen::dpi);
    drawer_->Draw(scene, settings_.render, w, h, stats_);
    SDL_RenderPresent(renderer_);
}

}  // namespace engine
