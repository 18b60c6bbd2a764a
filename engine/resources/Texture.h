#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/object/Color.h"
#include "engine/object/Object.h"

struct SDL_Surface;

namespace engine {

// Pixels in memory as an RGBA32 surface. Renderers keep their own GPU copies, keyed by id() and
// refreshed when version() changes.
class Texture : public Object {
public:
    // Takes ownership of `surface` and converts it to RGBA32; null (logged) when that fails.
    static std::shared_ptr<Texture> FromSurface(SDL_Surface* surface, std::string name);
    // A texture of the given size, every pixel `fill`; null (logged) for a size below 1.
    static std::shared_ptr<Texture> Create(int width, int height, Color fill, std::string name);

    ~Texture() override;

    int width() const { return width_; }
    int height() const { return height_; }
    SDL_Surface* surface() const { return surface_; }

    // Bumped by whoever changes the pixels, so GPU copies know to re-upload.
    std::uint64_t version() const { return version_; }
    void MarkModified() { ++version_; }

    // Pixel with y counted from the bottom row, as the engine's coordinates run; clear outside.
    Color GetPixel(int x, int y) const;

private:
    Texture(SDL_Surface* surface, std::string name);

    SDL_Surface* surface_ = nullptr;
    int width_ = 0;
    int height_ = 0;
    std::uint64_t version_ = 0;
};

}  // namespace engine
