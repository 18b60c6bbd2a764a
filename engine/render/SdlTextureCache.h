#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Rect;

namespace engine {

class Texture;

enum class TextureVariant { Normal, Grey, Silhouette };  // silhouette: white, the source's alpha

// One renderer's GPU copies of textures, in the variants the effects draw with. Copies follow the
// source's version and are dropped once the source is gone or has not been drawn for a while.
class SdlTextureCache {
public:
    explicit SdlTextureCache(SDL_Renderer* renderer) : renderer_(renderer) {}
    ~SdlTextureCache();

    SdlTextureCache(const SdlTextureCache&) = delete;
    SdlTextureCache& operator=(const SdlTextureCache&) = delete;

    // Null (logged once per texture) when the copy cannot be made.
    SDL_Texture* Get(const std::shared_ptr<const Texture>& texture, TextureVariant variant);
    // Whether every pixel of `area` (in texels, y down) is fully opaque; remembered per texture
    // version and area.
    bool IsOpaque(const std::shared_ptr<const Texture>& texture, const SDL_Rect& area);
    void EndFrame();
    std::size_t size() const { return entries_.size(); }

private:
    struct Entry {
        std::weak_ptr<const Texture> source;
        SDL_Texture* texture = nullptr;
        std::uint64_t version = 0;
        std::int64_t lastUsed = 0;
        int width = 0, height = 0;
    };
    bool Upload(Entry& entry, const Texture& source, TextureVariant variant);

    SDL_Renderer* renderer_;
    std::unordered_map<std::uint64_t, Entry> entries_;
    struct AreaKey {
        std::uint64_t texture, version;
        int x, y, w, h;
        bool operator==(const AreaKey&) const = default;
    };
    struct AreaHash {
        std::size_t operator()(const AreaKey& k) const {
            std::size_t h = std::hash<std::uint64_t>()(k.texture * 31 + k.version);
            for (int v : {k.x, k.y, k.w, k.h}) h = h * 1000003u ^ static_cast<std::size_t>(v);
            return h;
        }
    };
    std::unordered_map<AreaKey, bool, AreaHash> opaque_;
    std::int64_t frame_ = 0;
};

}  // namespace engine
