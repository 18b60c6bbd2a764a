/*
 * Renders frames into a memory surface and reads them back as pixels or a PNG. Create makes the
 * surface and the SDL renderer over it, and the object then owns both. Each RenderFrame passes the
 * drawing to the drawer and flushes, after which PixelAt and SavePng read the same surface.
 * Teardown goes drawer, renderer, surface, since each one uses the next.
 */
#include "engine/render/OffscreenRenderer.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include "engine/object/Log.h"
#include "engine/render/SdlUiDrawer.h"
#include "engine/scene/Screen.h"

namespace engine {

std::unique_ptr<OffscreenRenderer> OffscreenRenderer::Create(int width, int height,
                                                             RendererSettings settings) {
    if (width < 1 || height < 1) {
        Log::Error("offscreen renderer: bad size {} x {}", width, height);
        return nullptr;
    }
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!surface) {
        Log::Error("offscreen renderer: {}", SDL_GetError());
        return nullptr;
    }
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    if (!renderer) {
        Log::Error("offscreen renderer: {}", SDL_GetError());
        // No object owns the surface yet, so this failure path has to free it.
        SDL_FreeSurface(surface);
        return nullptr;
    }
    return std::unique_ptr<OffscreenRenderer>(new OffscreenRenderer(surface, renderer, settings));
}

OffscreenRenderer::OffscreenRenderer(SDL_Surface* surface, SDL_Renderer* renderer, RendererSettings settings)
    : surface_(surface),
      renderer_(renderer),
      drawer_(std::make_unique<SdlUiDrawer>(renderer)),
      settings_(settings),
      width_(surface->w),
      height_(surface->h) {}

OffscreenRenderer::~OffscreenRenderer() {
    drawer_.reset();  // its textures belong to the renderer
    SDL_DestroyRenderer(renderer_);
    SDL_FreeSurface(surface_);
}

void OffscreenRenderer::RenderFrame(Scene& scene) {
    if (Screen::width != width_ || Screen::height != height_) Screen::Set(width_, height_, Screen::dpi);
    drawer_->Draw(scene, settings_, width_, height_, stats_);
    // SDL may queue draw commands; without the flush the surface could lack part of the frame when
    // PixelAt or SavePng reads it.
    SDL_RenderFlush(renderer_);
}

Color OffscreenRenderer::PixelAt(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return Color::Clear();
    // Surface rows run down while y runs up: with height 100, y = 0 reads row 99. Rows are pitch
    // bytes apart, which may be more than width * 4.
    const auto* row = static_cast<const Uint8*>(surface_->pixels) + (height_ - 1 - y) * surface_->pitch;
    const Uint8* p = row + x * 4;
    return Color::FromBytes(p[0], p[1], p[2], p[3]);
}

bool OffscreenRenderer::SavePng(const std::filesystem::path& file) const {
    if (IMG_SavePNG(surface_, file.string().c_str()) != 0) {
        Log::Error("screenshot '{}' not written: {}", file.string(), IMG_GetError());
        return false;
    }
    return true;
}

}  // namespace engine
