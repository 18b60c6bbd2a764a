/*
 * Turns a TrueType file into text measurements and glyph images packed in one atlas texture. The
 * file's bytes stay in memory and Face opens an SDL_ttf face from them for each pixel size asked
 * for; the measuring methods and RequestGlyph go through it. RequestGlyph renders a glyph, crops
 * it, finds room with Place and calls GrowAtlas when there is none. The methods are const but fill
 * mutable caches, so even a read-only looking call changes shared state.
 */
#include "engine/resources/Font.h"

#include <algorithm>
#include <fstream>

#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>
#include <utf8.h>

#include "engine/object/Log.h"
#include "engine/resources/Texture.h"

namespace engine {

namespace {

constexpr int kFirstAtlasSize = 256;
constexpr int kPadding = 1;

bool EnsureTtf() {
    // The outcome is kept for the life of the process: after a failed start, later calls return
    // false without trying or logging again.
    static bool ok = [] {
        if (TTF_WasInit() || TTF_Init() == 0) return true;
        Log::Error("fonts: SDL_ttf cannot start: {}", TTF_GetError());
        return false;
    }();
    return ok;
}

// Packs the size in the high 32 bits and the codepoint in the low 32, so pairs cannot collide:
// size 16 with U+0041 gives 0x0000001000000041.
std::uint64_t Key(char32_t codepoint, int size) {
    return (static_cast<std::uint64_t>(static_cast<std::uint32_t>(size)) << 32) | codepoint;
}

}  // namespace

std::shared_ptr<Font> Font::FromFile(const std::filesystem::path& file) {
    if (!EnsureTtf()) return nullptr;
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        Log::Error("font '{}' cannot be read", file.string());
        return nullptr;
    }
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::shared_ptr<Font> font(new Font(file, std::move(bytes)));
    // Opening one face proves that SDL_ttf accepts the data. The face stays cached, and HasGlyph
    // uses the same size.
    if (!font->Face(16)) return nullptr;  // not a font: logged by Face
    return font;
}

Font::Font(std::filesystem::path path, std::vector<std::uint8_t> bytes)
    : Object(path.stem().string()), path_(std::move(path)), bytes_(std::move(bytes)) {}

Font::~Font() {
    // After TTF_Quit the faces are already gone with the library; closing them again would crash.
    if (TTF_WasInit() == 0) return;
    for (auto& [size, face] : faces_) TTF_CloseFont(face);
}

TTF_Font* Font::Face(int size) const {
    size = std::clamp(size, 1, 1024);
    if (auto it = faces_.find(size); it != faces_.end()) return it->second;
    // SDL_RWFromConstMem does not copy, and an open face goes on reading from the stream, so
    // bytes_ must stay unchanged until the faces are closed. The 1 passed below makes SDL_ttf
    // close the stream, also when opening fails.
    SDL_RWops* rw = SDL_RWFromConstMem(bytes_.data(), static_cast<int>(bytes_.size()));
    TTF_Font* face = rw ? TTF_OpenFontRW(rw, 1, size) : nullptr;
    if (!face) {
        Log::Error("font '{}' at size {}: {}", path_.string(), size, TTF_GetError());
        return nullptr;
    }
    faces_.emplace(size, face);
    return face;
}

Font::Metrics Font::metrics(int size) const {
    TTF_Font* face = Face(size);
    if (!face) return {};
    return {TTF_FontAscent(face), TTF_FontDescent(face), TTF_FontLineSkip(face)};
}

Font::GlyphMetrics Font::Glyph(char32_t codepoint, int size) const {
    std::uint64_t key = Key(codepoint, size);
    if (auto it = metrics_.find(key); it != metrics_.end()) return it->second;
    GlyphMetrics m;
    if (TTF_Font* face = Face(size)) {
        int minx, maxx, miny, maxy, advance;
        if (TTF_GlyphMetrics32(face, codepoint, &minx, &maxx, &miny, &maxy, &advance) == 0)
            m.advance = static_cast<float>(advance);
        m.provided = TTF_GlyphIsProvided32(face, codepoint) != 0;
    }
    // Failed lookups are stored too, with advance 0 and provided false, so they are not repeated.
    metrics_.emplace(key, m);
    return m;
}

float Font::Kerning(char32_t left, char32_t right, int size) const {
    TTF_Font* face = Face(size);
    return face ? static_cast<float>(TTF_GetFontKerningSizeGlyphs32(face, left, right)) : 0.0f;
}

bool Font::HasGlyph(char32_t codepoint) const {
    TTF_Font* face = Face(16);
    return face && TTF_GlyphIsProvided32(face, codepoint) != 0;
}

float Font::MeasureWidth(std::string_view utf8, int size) const {
    std::string clean;
    // utf8to32 throws on malformed input, so bad sequences are replaced first.
    utf8::replace_invalid(utf8.begin(), utf8.end(), std::back_inserter(clean));
    std::u32string text = utf8::utf8to32(clean);
    float width = 0;
    char32_t previous = 0;
    for (char32_t c : text) {
        // Kerning applies between neighbours, so the first character has none: "AV" measures
        // advance(A) + kerning(A, V) + advance(V).
        if (previous) width += Kerning(previous, c, size);
        width += Glyph(c, size).advance;
        previous = c;
    }
    return width;
}

std::shared_ptr<const Texture> Font::atlas() const {
    if (!atlas_)
        atlas_ = Texture::Create(kFirstAtlasSize, kFirstAtlasSize, Color::Clear(), name() + " glyphs");
    return atlas_;
}

// Packs boxes into horizontal shelves, left to right. A box joins a shelf only if it fits and
// fills at least three quarters of its height, which limits wasted space: a shelf 20 high takes
// heights 15 to 20, while 14 (56 < 60) goes elsewhere. Otherwise a new shelf of exactly its height
// opens below the last one. False means no room; x, y and the shelves are then unchanged.
bool Font::Place(int w, int h, int& x, int& y) const {
    const int width = atlas_->width(), height = atlas_->height();
    if (w > width) return false;
    for (Shelf& shelf : shelves_) {
        if (h <= shelf.height && h * 4 >= shelf.height * 3 && shelf.x + w <= width) {
            x = shelf.x;
            y = shelf.y;
            shelf.x += w;
            return true;
        }
    }
    if (nextShelfY_ + h > height) return false;
    shelves_.push_back({nextShelfY_, h, w});
    x = 0;
    y = nextShelfY_;
    nextShelfY_ += h;
    return true;
}

void Font::GrowAtlas() const {
    const int size = atlas_->width();
    if (size >= kMaxAtlasSize) {
        // Full at the largest size: start over. Meshes still hold the old texture and its glyphs.
        glyphs_.clear();
        shelves_.clear();
        nextShelfY_ = 0;
        atlas_ = Texture::Create(size, size, Color::Clear(), name() + " glyphs");
        return;
    }
    // Doubling keeps each glyph at its pixel position, so slots and shelves stay valid and the
    // shelves gain room on the right. Only the texture coordinates, which are fractions of the
    // size, must be recomputed.
    auto bigger = Texture::Create(size * 2, size * 2, Color::Clear(), name() + " glyphs");
    SDL_BlitSurface(atlas_->surface(), nullptr, bigger->surface(), nullptr);
    atlas_ = std::move(bigger);
    RefreshUVs();
}

// Slots count y downwards and texture coordinates upwards, hence the 1 - y. In a 256 atlas a slot
// at (64, 0) of 16 x 32 gives (0.25, 0.875, 0.3125, 1); after growth to 512 it gives (0.125,
// 0.9375, 0.15625, 1).
void Font::RefreshUVs() const {
    const float w = static_cast<float>(atlas_->width()), h = static_cast<float>(atlas_->height());
    for (auto& [key, slot] : glyphs_)
        if (!slot.image.empty)
            slot.image.uv = {slot.x / w, 1.0f - (slot.y + slot.h) / h, (slot.x + slot.w) / w,
                             1.0f - slot.y / h};
}

const Font::GlyphImage& Font::RequestGlyph(char32_t codepoint, int pixelSize) const {
    // Clamped as in Face, so the key names the size that is really drawn.
    pixelSize = std::clamp(pixelSize, 1, 1024);
    std::uint64_t key = Key(codepoint, pixelSize);
    if (auto it = glyphs_.find(key); it != glyphs_.end()) return it->second.image;
    // Called for its side effect: Place and GrowAtlas dereference atlas_.
    atlas();

    Slot slot;
    TTF_Font* face = Face(pixelSize);
    SDL_Surface* glyph =
        face ? TTF_RenderGlyph32_Blended(face, codepoint, SDL_Color{255, 255, 255, 255}) : nullptr;
    if (glyph) {
        // Crop to the inked pixels; the surface's left edge is min(0, minx) from the pen and its top
        // edge is the ascent line.
        int x0 = glyph->w, x1 = -1, y0 = glyph->h, y1 = -1;
        SDL_LockSurface(glyph);
        for (int y = 0; y < glyph->h; ++y) {
            const auto* row =
                reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(glyph->pixels) + y * glyph->pitch);
            for (int x = 0; x < glyph->w; ++x) {
                if ((row[x] >> 24) == 0) continue;
                x0 = std::min(x0, x);
                x1 = std::max(x1, x);
                y0 = std::min(y0, y);
                y1 = std::max(y1, y);
            }
        }
        SDL_UnlockSurface(glyph);
        // The bounds start inverted, so an image without ink, such as a space, still has x1 < x0
        // and its slot stays empty.
        if (x1 >= x0) {
            int minx = 0, maxx, miny, maxy, advance;
            TTF_GlyphMetrics32(face, codepoint, &minx, &maxx, &miny, &maxy, &advance);
            const int w = x1 - x0 + 1, h = y1 - y0 + 1, ascent = TTF_FontAscent(face);
            int ax = 0, ay = 0;
            // The padding reserves a free pixel to the right and below, so filtered sampling at an
            // edge does not pick up a neighbour.
            bool placed = Place(w + kPadding, h + kPadding, ax, ay);
            // Starting from 256, three growths reach 2048 and the fourth clears the full atlas, so
            // a glyph gets one try in an empty atlas of the largest size.
            for (int attempt = 0; !placed && attempt < 4; ++attempt) {
                GrowAtlas();
                placed = Place(w + kPadding, h + kPadding, ax, ay);
            }
            if (placed) {
                SDL_Rect src{x0, y0, w, h};
                SDL_Rect dst{ax, ay, w, h};
                // Without blending, the glyph's colour and alpha are copied as they are instead of
                // being mixed with the atlas.
                SDL_SetSurfaceBlendMode(glyph, SDL_BLENDMODE_NONE);
                SDL_BlitSurface(glyph, &src, atlas_->surface(), &dst);
                atlas_->MarkModified();
                slot.x = ax;
                slot.y = ay;
                slot.w = w;
                slot.h = h;
                slot.image.empty = false;
                // The y offset is the bottom ink row measured from the baseline: with ascent 15, a
                // last row y1 of 14 gives 0, and 17 gives -3, a descender.
                slot.image.offset = {static_cast<float>(std::min(0, minx) + x0),
                                     static_cast<float>(ascent - y1 - 1)};
                slot.image.size = {static_cast<float>(w), static_cast<float>(h)};
                const float aw = static_cast<float>(atlas_->width()),
                            ah = static_cast<float>(atlas_->height());
                slot.image.uv = {ax / aw, 1.0f - (ay + h) / ah, (ax + w) / aw, 1.0f - ay / ah};
            } else {
                Log::Warning("font '{}': glyph U+{:04X} at size {} does not fit the atlas", name(),
                             static_cast<std::uint32_t>(codepoint), pixelSize);
            }
        }
        SDL_FreeSurface(glyph);
    }
    // Inserted only now because GrowAtlas may have cleared glyphs_ on the way. Empty slots are
    // cached as well, so a blank glyph is not rendered again.
    return glyphs_.emplace(key, slot).first->second.image;
}

}  // namespace engine
