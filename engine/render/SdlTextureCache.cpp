/*
 * Keeps SDL textures made from source textures, one entry per source and variant, and refreshes an
 * entry when the source's version changes. Get finds or uploads the entry and stamps it with the
 * current frame; EndFrame advances that frame and at intervals destroys entries that are long
 * unused or whose source has expired. IsOpaque keeps its own record of pixel scans. The destructor
 * destroys the textures, so the renderer must still exist then.
 */
#include "engine/render/SdlTextureCache.h"

#include <SDL2/SDL.h>

#include "engine/object/Log.h"
#include "engine/resources/Texture.h"

namespace engine {

namespace {

constexpr std::int64_t kDropAfterFrames = 600;

// A copy of the RGBA32 pixels turned grey (luminance) or into a white silhouette.
SDL_Surface* MakeVariant(SDL_Surface* source, TextureVariant variant) {
    SDL_Surface* copy = SDL_ConvertSurfaceFormat(source, SDL_PIXELFORMAT_RGBA32, 0);
    if (!copy) return nullptr;
    SDL_LockSurface(copy);
    for (int y = 0; y < copy->h; ++y) {
        auto* p = static_cast<Uint8*>(copy->pixels) + y * copy->pitch;
        for (int x = 0; x < copy->w; ++x, p += 4) {
            if (variant == TextureVariant::Grey) {
                // The weights add up to 1000 and the 500 rounds to nearest: pure red (255, 0, 0)
                // gives 76745 / 1000 = 76, and white stays 255.
                auto l = static_cast<Uint8>((p[0] * 299 + p[1] * 587 + p[2] * 114 + 500) / 1000);
                p[0] = p[1] = p[2] = l;
            } else {
                p[0] = p[1] = p[2] = 255;
            }
        }
    }
    SDL_UnlockSurface(copy);
    return copy;
}

}  // namespace

SdlTextureCache::~SdlTextureCache() {
    for (auto& [key, entry] : entries_)
        if (entry.texture) SDL_DestroyTexture(entry.texture);
}

bool SdlTextureCache::Upload(Entry& entry, const Texture& source, TextureVariant variant) {
    SDL_Surface* pixels =
        variant == TextureVariant::Normal ? source.surface() : MakeVariant(source.surface(), variant);
    if (!pixels) return false;
    bool ok = true;
    // With an unchanged size the pixels are overwritten in place; an SDL texture cannot be
    // resized, so another size needs a new one.
    if (entry.texture && entry.width == source.width() && entry.height == source.height()) {
        ok = SDL_UpdateTexture(entry.texture, nullptr, pixels->pixels, pixels->pitch) == 0;
    } else {
        if (entry.texture) SDL_DestroyTexture(entry.texture);
        entry.texture = SDL_CreateTextureFromSurface(renderer_, pixels);
        ok = entry.texture != nullptr;
        if (ok) SDL_SetTextureBlendMode(entry.texture, SDL_BLENDMODE_BLEND);
    }
    // Only a variant's temporary copy is freed here; the Normal surface belongs to the source.
    if (pixels != source.surface()) SDL_FreeSurface(pixels);
    if (!ok) {
        Log::Error("renderer: cannot upload texture '{}': {}", source.name(), SDL_GetError());
        return false;
    }
    entry.width = source.width();
    entry.height = source.height();
    entry.version = source.version();
    return true;
}

SDL_Texture* SdlTextureCache::Get(const std::shared_ptr<const Texture>& texture, TextureVariant variant) {
    if (!texture) return nullptr;
    // The three variants fit in four slots per id: id 7 in Grey gets key 29.
    const std::uint64_t key = texture->id() * 4 + static_cast<std::uint64_t>(variant);
    auto [it, fresh] = entries_.try_emplace(key);
    Entry& entry = it->second;
    entry.lastUsed = frame_;
    if (fresh) {
        entry.source = texture;
        if (!Upload(entry, *texture, variant))
            entry.version = texture->version();  // do not retry every frame
    } else if (entry.version != texture->version()) {
        Upload(entry, *texture, variant);
        // Set after a failed upload too, so the next attempt waits for another version.
        entry.version = texture->version();
    }
    return entry.texture;
}

bool SdlTextureCache::IsOpaque(const std::shared_ptr<const Texture>& texture, const SDL_Rect& area) {
    if (!texture || !texture->surface()) return false;
    const AreaKey key{texture->id(), texture->version(), area.x, area.y, area.w, area.h};
    if (auto it = opaque_.find(key); it != opaque_.end()) return it->second;
    if (opaque_.size() > 4096) opaque_.clear();  // old versions and areas
    SDL_Surface* s = texture->surface();
    // An area reaching outside the surface counts as not opaque, which also keeps the scan below
    // inside the pixels. The scan reads 32-bit texels, hence the 4 bytes.
    bool opaque = area.x >= 0 && area.y >= 0 && area.x + area.w <= s->w && area.y + area.h <= s->h &&
                  s->format->BytesPerPixel == 4 && s->format->Amask != 0;
    if (opaque) {
        SDL_LockSurface(s);
        for (int y = area.y; y < area.y + area.h && opaque; ++y) {
            const auto* row =
                reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch);
            for (int x = area.x; x < area.x + area.w; ++x)
                if ((row[x] & s->format->Amask) != s->format->Amask) {
                    opaque = false;
                    break;
                }
        }
        SDL_UnlockSurface(s);
    }
    opaque_.emplace(key, opaque);
    return opaque;
}

void SdlTextureCache::EndFrame() {
    ++frame_;
    // The sweep runs every 60th frame, so an entry last used in frame 0 survives the one at 600,
    // which is not above the limit, and goes at 660.
    if (frame_ % 60 != 0) return;
    for (auto it = entries_.begin(); it != entries_.end();) {
        if (it->second.source.expired() || frame_ - it->second.lastUsed > kDropAfterFrames) {
            if (it->second.texture) SDL_DestroyTexture(it->second.texture);
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace engine
