/*
 * Holds an SDL surface as RGBA32 pixels for the engine. Create fills a new surface and passes it
 * to FromSurface, which converts where needed and is the one caller of the constructor here;
 * GetPixel can therefore read four bytes a pixel in R, G, B, A order.
 */
#include "engine/resources/Texture.h"

#include <SDL2/SDL.h>

#include "engine/object/Log.h"

namespace engine {

Texture::Texture(SDL_Surface* surface, std::string name)
    : Object(std::move(name)), surface_(surface), width_(surface->w), height_(surface->h) {}

Texture::~Texture() {
    SDL_FreeSurface(surface_);
}

std::shared_ptr<Texture> Texture::FromSurface(SDL_Surface* surface, std::string name) {
    if (!surface) {
        Log::Error("texture '{}': no pixels", name);
        return nullptr;
    }
    if (surface->format->format != SDL_PIXELFORMAT_RGBA32) {
        SDL_Surface* converted = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
        // Conversion made a new surface, so the one taken over is freed here whether or not that
        // worked.
        SDL_FreeSurface(surface);
        if (!converted) {
            Log::Error("texture '{}': cannot convert to RGBA32: {}", name, SDL_GetError());
            return nullptr;
        }
        surface = converted;
    }
    SDL_SetSurfaceBlendMode(surface, SDL_BLENDMODE_NONE);
    return std::shared_ptr<Texture>(new Texture(surface, std::move(name)));
}

std::shared_ptr<Texture> Texture::Create(int width, int height, Color fill, std::string name) {
    if (width < 1 || height < 1) {
        Log::Error("texture '{}': bad size {} x {}", name, width, height);
        return nullptr;
    }
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!s) {
        Log::Error("texture '{}': {}", name, SDL_GetError());
        return nullptr;
    }
    // Clamps, then rounds to nearest: 0.5 becomes 127.5 + 0.5 = 128.
    auto byte = [](float v) { return static_cast<Uint8>(v <= 0 ? 0 : v >= 1 ? 255 : v * 255.0f + 0.5f); };
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, byte(fill.r), byte(fill.g), byte(fill.b), byte(fill.a)));
    return FromSurface(s, std::move(name));
}

Color Texture::GetPixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return Color::Clear();
    // Surface rows run from the top, so y is flipped: at height 4, y 0 reads row 3. Rows may be
    // padded, hence pitch and not width_ * 4.
    const auto* row = static_cast<const Uint8*>(surface_->pixels) + (height_ - 1 - y) * surface_->pitch;
    const Uint8* p = row + x * 4;
    return Color::FromBytes(p[0], p[1], p[2], p[3]);
}

}  // namespace engine
