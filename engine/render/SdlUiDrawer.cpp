/*
 * Turns the scene's draw order into batched SDL draws. Draw clears the target and runs DrawGraphic
 * for each item, which moves the mesh to screen space, applies the material's effect through
 * vertex colours or extra passes, and hands triangle lists to Submit. Submit appends them to one
 * batch while texture, blend mode and clip stay the same and flushes first when they differ, so
 * painting order is kept. Flush turns suitable rectangles into copies or fills and sends the rest
 * as geometry. The batch and the scratch vertex lists are members shared by these methods.
 */
#include "engine/render/SdlUiDrawer.h"

#include <algorithm>
#include <cmath>

#include "engine/resources/Texture.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Material.h"

namespace engine {

namespace {

constexpr float kBandHalfWidth = 0.15f;  // of the graphic's width

// Divides by w only when that changes something: (200, 100) with w = 2 becomes (100, 50), w = 1
// needs no division, and w = 0 is left undivided to avoid dividing by zero.
glm::vec2 ToScreen(const glm::mat4& m, glm::vec3 p) {
    glm::vec4 q = m * glm::vec4(p, 1.0f);
    return q.w != 0.0f && q.w != 1.0f ? glm::vec2(q) / q.w : glm::vec2(q);
}

// The item's alpha scales only the alpha channel; the colour stays unmultiplied, as SDL's blend
// and add modes expect.
glm::vec4 ToColor(Color32 c, float alpha) {
    return {c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, c.a / 255.0f * alpha};
}

// Clamps before scaling, so values above 1 saturate at 255 instead of wrapping; 0.5 gives 127.5,
// which rounds to 128.
Uint8 Byte(float v) {
    return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}

// Keeps the part of a convex polygon where sign * (t(p) - bound) >= 0, t linear in position.
template <class T>
void ClipPolygon(const std::vector<T>& in, std::vector<T>& out, float bound, float sign, auto&& t) {
    // `in` and `out` must be different vectors, since `out` is emptied before `in` is read. The
    // loop visits each edge a-b, including the closing one, and keeps the corners on the wanted
    // side in order.
    out.clear();
    const std::size_t n = in.size();
    for (std::size_t i = 0; i < n; ++i) {
        const T& a = in[i];
        const T& b = in[(i + 1) % n];
        float da = sign * (t(a) - bound), db = sign * (t(b) - bound);
        if (da >= 0) out.push_back(a);
        // The edge crosses the bound. One distance is negative and the other is not, so da - db
        // cannot be zero. With da = 0.1 and db = -0.3, k is 0.25, and position, uv and colour are
        // taken a quarter of the way from a to b.
        if ((da >= 0) != (db >= 0)) {
            float k = da / (da - db);
            out.push_back({a.position + (b.position - a.position) * k, a.uv + (b.uv - a.uv) * k,
                           a.color + (b.color - a.color) * k});
        }
    }
}

// Exact comparison is enough: triangle corners expanded from one mesh index go through the same
// arithmetic and come out identical.
bool SameVertex(const SDL_Vertex& a, const SDL_Vertex& b) {
    return a.position.x == b.position.x && a.position.y == b.position.y && a.tex_coord.x == b.tex_coord.x &&
           a.tex_coord.y == b.tex_coord.y && a.color.r == b.color.r && a.color.g == b.color.g &&
           a.color.b == b.color.b && a.color.a == b.color.a;
}

// Two triangles (0, 1, 2) (2, 3, 0) of one colour that cover an axis-aligned rectangle and map
// whole texels of the texture onto it without turning them: the software renderer copies such a
// rectangle many times faster than it fills two triangles.
struct RectCopy {
    SDL_FRect dst{};
    SDL_Rect src{};
    int flip = SDL_FLIP_NONE;
};

bool AsRect(const SDL_Vertex* t, int textureWidth, int textureHeight, RectCopy& out) {
    if (!SameVertex(t[3], t[2]) || !SameVertex(t[5], t[0])) return false;
    // `t` must point at six vertices. Numbers 3 and 5 repeat 2 and 0, which leaves these four
    // distinct corners.
    const SDL_Vertex* c[4] = {&t[0], &t[1], &t[2], &t[4]};
    // A copy or fill takes a single colour, so a gradient has to stay as triangles.
    for (const SDL_Vertex* v : c)
        if (v->color.r != c[0]->color.r || v->color.g != c[0]->color.g || v->color.b != c[0]->color.b ||
            v->color.a != c[0]->color.a)
            return false;
    float x0 = c[0]->position.x, x1 = x0, y0 = c[0]->position.y, y1 = y0;
    for (const SDL_Vertex* v : c) {
        x0 = std::min(x0, v->position.x);
        x1 = std::max(x1, v->position.x);
        y0 = std::min(y0, v->position.y);
        y1 = std::max(y1, v->position.y);
    }
    // Flat boxes leave here, so below no corner can be on the left and the right, or on the top
    // and the bottom, at once.
    if (!(x1 > x0) || !(y1 > y0)) return false;
    // Every corner on the box, each side's texture coordinate the same along it.
    float u0 = 0, u1 = 0, v0 = 0, v1 = 0;
    int corners = 0;
    for (const SDL_Vertex* v : c) {
        const bool left = v->position.x == x0, right = v->position.x == x1;
        const bool top = v->position.y == y0, bottom = v->position.y == y1;
        if ((!left && !right) || (!top && !bottom)) return false;
        // One bit per corner of the box: top-left 1, top-right 2, bottom-left 4, bottom-right 8.
        // All four must turn up, or two vertices share a corner and the shape does not fill its
        // box.
        corners |= (left ? 1 : 2) << (top ? 0 : 2);
        (left ? u0 : u1) = v->tex_coord.x;
        (top ? v0 : v1) = v->tex_coord.y;
    }
    if (corners != (1 | 2 | 4 | 8)) return false;
    // u may depend only on x and v only on y. A picture turned by a quarter fails here, because a
    // copy can flip but is drawn without rotation.
    for (const SDL_Vertex* v : c) {
        if (v->tex_coord.x != (v->position.x == x0 ? u0 : u1)) return false;
        if (v->tex_coord.y != (v->position.y == y0 ? v0 : v1)) return false;
    }
    // Whole pixels, each edge rounded on its own, so that slices which share an edge meet without
    // a gap (the renderer would round position and size apart).
    const float left = std::round(x0), top = std::round(y0);
    // For x from 10.4 to 20.6 this gives left 10 and width 11, ending at 21, exactly where a
    // neighbour starting at 20.6 begins. Rounding the width 10.2 to 10 would leave column 20
    // empty.
    out.dst = {left, top, std::round(x1) - left, std::round(y1) - top};
    out.flip = SDL_FLIP_NONE;
    // Without a texture the size is 0 and the source rectangle is not needed, as a fill uses only
    // the destination.
    if (textureWidth > 0) {
        auto texel = [](float t, int size, int& whole) {
            // The source rectangle holds whole texels, so the coordinate must land within 0.001 of
            // one: on a texture 64 wide, 0.25 gives texel 16, while 0.26 gives 16.64 and is
            // refused.
            const float at = t * static_cast<float>(size);
            whole = static_cast<int>(std::lround(at));
            return std::fabs(at - static_cast<float>(whole)) < 1e-3f;
        };
        int a, b, p, q;
        if (!texel(u0, textureWidth, a) || !texel(u1, textureWidth, b) || !texel(v0, textureHeight, p) ||
            !texel(v1, textureHeight, q) || a == b || p == q)
            return false;
        // A mirrored picture has its texture coordinates running backwards. From 48 to 16, the
        // source becomes x = 16 with width 32, plus the horizontal flip flag.
        if (a > b) {
            std::swap(a, b);
            out.flip |= SDL_FLIP_HORIZONTAL;
        }
        if (p > q) {
            std::swap(p, q);
            out.flip |= SDL_FLIP_VERTICAL;
        }
        out.src = {a, p, b - a, q - p};
    }
    return true;
}

}  // namespace

void SdlUiDrawer::Draw(Scene& scene, const RendererSettings& settings, int outputWidth, int outputHeight,
                       RenderStats& stats) {
    (void)outputWidth;
    // Valid only during this call: DrawGraphic and Flush write through it, and it is cleared at
    // the end.
    stats_ = &stats;
    outputHeight_ = outputHeight;
    ++stats.frames;
    stats.items = stats.drawCalls = stats.vertices = 0;

    SDL_RenderSetClipRect(renderer_, nullptr);
    const Color& c = settings.clearColor;
    SDL_SetRenderDrawColor(renderer_, Byte(c.r), Byte(c.g), Byte(c.b), Byte(c.a));
    SDL_RenderClear(renderer_);

    CollectDrawOrder(scene, items_);
    for (const DrawItem& item : items_) DrawGraphic(item);
    // The last batch is still waiting here. It has to go out before EndFrame, which may destroy
    // cached textures.
    Flush();
    SDL_RenderSetClipRect(renderer_, nullptr);
    textures_.EndFrame();
    stats_ = nullptr;
}

void SdlUiDrawer::DrawGraphic(const DrawItem& item) {
    Graphic* graphic = item.graphic.get();
    // Hidden items leave before GetMesh, so no mesh is requested for them.
    if (!graphic || !item.visible || item.alpha <= 0.0f) return;
    const UIMesh& mesh = graphic->GetMesh();
    if (mesh.indices.empty()) return;

    itemClipped_ = item.clipped;
    if (item.clipped) {
        const Rect& r = item.clipRect;
        // Engine y runs up and SDL y runs down, so yMax gives the top edge. With height 720 and y
        // from 100.5 to 200.2, the clip covers rows 519 up to, but not including, 620. Rounding
        // outward keeps partly covered pixels.
        int x0 = static_cast<int>(std::floor(r.xMin())), x1 = static_cast<int>(std::ceil(r.xMax()));
        int y0 = static_cast<int>(std::floor(outputHeight_ - r.yMax()));
        int y1 = static_cast<int>(std::ceil(outputHeight_ - r.yMin()));
        if (x1 <= x0 || y1 <= y0) return;
        itemClip_ = {x0, y0, x1 - x0, y1 - y0};
    }

    const glm::mat4 toScreen = LocalToScreenMatrix(graphic->transform(), item.camera.get());
    const Material& material = graphic->materialForRendering();
    const std::shared_ptr<const Texture>& texture = graphic->meshTexture();

    base_.clear();
    // Indices are expanded so that every three consecutive entries form one triangle, the layout
    // the effects, Submit and Flush work on.
    for (std::uint32_t index : mesh.indices) {
        const UIVertex& v = mesh.vertices[index];
        base_.push_back({ToScreen(toScreen, v.position), {v.uv0.x, v.uv0.y}, ToColor(v.color, item.alpha)});
    }
    ++stats_->items;

    switch (material.effect()) {
        case ShaderEffect::Default:
            Submit(texture, TextureVariant::Normal, SDL_BLENDMODE_BLEND, base_);
            break;
        case ShaderEffect::Grey:
            // The texture is multiplied by the vertex colour, so both have to be grey; a tinted
            // colour over a grey texture would bring the tint back.
            for (ScreenVertex& v : base_) {
                float l = v.color.r * 0.299f + v.color.g * 0.587f + v.color.b * 0.114f;
                v.color = {l, l, l, v.color.a};
            }
            Submit(texture, TextureVariant::Grey, SDL_BLENDMODE_BLEND, base_);
            break;
        case ShaderEffect::Brightness: {
            // Vertex colours cannot go above 1, so extra brightness comes from a second, additive
            // pass. At 1.6 the picture is drawn in full and then added at 0.6; at 0.5 one pass
            // with halved colours is enough. The added gain stops at 1, so values above 2 look the
            // same as 2.
            float b = std::max(0.0f, material.GetFloat("_Brightness"));
            if (b < 1.0f)
                for (ScreenVertex& v : base_) v.color = {glm::vec3(v.color) * b, v.color.a};
            if (!Submit(texture, TextureVariant::Normal, SDL_BLENDMODE_BLEND, base_)) break;
            if (b > 1.0f) {
                extra_ = base_;
                float gain = std::min(b - 1.0f, 1.0f);
                for (ScreenVertex& v : extra_) v.color = {glm::vec3(v.color) * gain, v.color.a};
                Submit(texture, TextureVariant::Normal, SDL_BLENDMODE_ADD, extra_);
            }
            break;
        }
        case ShaderEffect::FlowLight:
            // The picture goes first because the band is added on top of it, and the band is
            // skipped when the picture could not be drawn.
            if (Submit(texture, TextureVariant::Normal, SDL_BLENDMODE_BLEND, base_))
                DrawFlowLight(material, texture);
            break;
        case ShaderEffect::Outline:
            DrawOutline(mesh, toScreen, item.alpha, material, texture);
            break;
    }
}

// A slanted band across the graphic's screen box, brightest on its centre line, added over it
// through the texture's alpha.
void SdlUiDrawer::DrawFlowLight(const Material& material, const std::shared_ptr<const Texture>& texture) {
    // base_ has at least one vertex here, because DrawGraphic returns early on a mesh without
    // indices.
    glm::vec2 lo = base_.front().position, hi = lo;
    for (const ScreenVertex& v : base_) {
        lo = glm::min(lo, v.position);
        hi = glm::max(hi, v.position);
    }
    // At least one pixel each way, so the divisions in t stay finite for a flat graphic.
    const glm::vec2 size = glm::max(hi - lo, glm::vec2(1.0f));
    const float skew = std::clamp(material.GetFloat("_SkewRadio"), 0.0f, 1.0f);
    const float progress = material.GetFloat("_MoveTime");
    // Progress 0 puts the band just before the box and 1 just past it. With skew 0.5 the way is
    // 1.8 long, so progress 0.5 gives centre 0.75, the middle of t's range 0 to 1.5.
    const float centre = -kBandHalfWidth + progress * (1.0f + skew + 2.0f * kBandHalfWidth);
    const Color light = material.GetColor("_FlowlightColor");
    const glm::vec3 gain = glm::vec3(light.r, light.g, light.b) * std::max(0.0f, material.GetFloat("_Power"));
    // Position across the box plus a share of the height, which slants the band. It is linear in
    // position, as ClipPolygon requires, and runs from 0 to 1 + skew.
    auto t = [&](const ScreenVertex& v) {
        return (v.position.x - lo.x) / size.x + skew * (v.position.y - lo.y) / size.y;
    };

    extra_.clear();
    for (std::size_t i = 0; i + 2 < base_.size(); i += 3) {
        // Colours are interpolated linearly between vertices, so the peak on the centre line needs
        // an edge there. Each triangle is therefore cut into a rising and a falling half of the
        // band.
        for (int half = 0; half < 2; ++half) {
            const float from = half == 0 ? centre - kBandHalfWidth : centre;
            const float to = from + kBandHalfWidth;
            polygon_.assign(base_.begin() + static_cast<std::ptrdiff_t>(i),
                            base_.begin() + static_cast<std::ptrdiff_t>(i + 3));
            ClipPolygon(polygon_, clipped_, from, 1.0f, t);
            // The two clips swap buffers, since the input must survive while the output is filled.
            ClipPolygon(clipped_, polygon_, to, -1.0f, t);
            if (polygon_.size() < 3) continue;
            for (ScreenVertex& v : polygon_) {
                // Brightness is 0 at the band's outer edge and 1 on the centre line: in a rising
                // half from 0.40 to 0.55, t = 0.475 gives 0.5.
                float f = half == 0 ? (t(v) - from) / kBandHalfWidth : (to - t(v)) / kBandHalfWidth;
                v.color = {gain * std::clamp(f, 0.0f, 1.0f), v.color.a * light.a};
            }
            // A triangle cut by two parallel lines has up to five corners and stays convex, so a
            // fan from corner 0 covers it: five corners give (0, 1, 2), (0, 2, 3) and (0, 3, 4).
            for (std::size_t k = 1; k + 1 < polygon_.size(); ++k) {
                extra_.push_back(polygon_[0]);
                extra_.push_back(polygon_[k]);
                extra_.push_back(polygon_[k + 1]);
            }
        }
    }
    Submit(texture, TextureVariant::Silhouette, SDL_BLENDMODE_ADD, extra_);
}

// Outline data comes per vertex from the outline mesh effect (width in normal.z, colour in uv3.xy
// and tangent.zw, quads grown by the width with the source uv box in uv1..uv2); without it, from
// the material's "_OutlineWidth" and "_OutlineColor".
void SdlUiDrawer::DrawOutline(const UIMesh& mesh, const glm::mat4& toScreen, float alpha,
                              const Material& material, const std::shared_ptr<const Texture>& texture) {
    static constexpr float kDiagonal = 0.70710678f;
    static const glm::vec2 kDirections[8] = {{1, 0},
                                             {-1, 0},
                                             {0, 1},
                                             {0, -1},
                                             {kDiagonal, kDiagonal},
                                             {-kDiagonal, kDiagonal},
                                             {kDiagonal, -kDiagonal},
                                             {-kDiagonal, -kDiagonal}};
    // Kept apart so that all outline copies are drawn before any part of the graphic; otherwise
    // one glyph's outline could cover its neighbour.
    extra_.clear();   // outline copies
    extra2_.clear();  // the graphic itself
    for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        const UIVertex* tri[3] = {&mesh.vertices[mesh.indices[i]], &mesh.vertices[mesh.indices[i + 1]],
                                  &mesh.vertices[mesh.indices[i + 2]]};
        // The first vertex decides width and colour for its whole triangle.
        const bool perVertex = tri[0]->normal.z > 0.0f;
        const float width = perVertex ? tri[0]->normal.z : material.GetFloat("_OutlineWidth");
        const glm::vec4 colour =
            perVertex ? glm::vec4(tri[0]->uv3.x, tri[0]->uv3.y, tri[0]->tangent.z, tri[0]->tangent.w)
                      : material.GetVector("_OutlineColor");
        glm::vec3 inner[3];
        glm::vec2 uv[3];
        glm::vec2 lo = glm::vec2(tri[0]->position), hi = lo;
        for (const UIVertex* v : tri) {
            lo = glm::min(lo, glm::vec2(v->position));
            hi = glm::max(hi, glm::vec2(v->position));
        }
        // In an axis-aligned quad each of the two triangles spans the full box, so both find the
        // same centre and their shared corners stay together.
        const glm::vec2 centre = (lo + hi) * 0.5f;
        for (int k = 0; k < 3; ++k) {
            inner[k] = tri[k]->position;
            uv[k] = {tri[k]->uv0.x, tri[k]->uv0.y};
            // With width 2, a quad grown to x 8..32 has its centre at 20, and its corners move
            // back to 10 and 30. Clamping the uv to its box does the same for the texture.
            if (perVertex) {  // undo the growth: the glyph's own box and texture rect
                inner[k].x -= inner[k].x > centre.x ? width : -width;
                inner[k].y -= inner[k].y > centre.y ? width : -width;
                uv[k] = glm::clamp(uv[k], glm::vec2(tri[k]->uv1), glm::vec2(tri[k]->uv2));
            }
            extra2_.push_back({ToScreen(toScreen, inner[k]), uv[k], ToColor(tri[k]->color, alpha)});
        }
        // The triangle itself is already in extra2_, so zero width only leaves out the outline.
        if (width <= 0.0f) continue;
        // The diagonals are scaled so all eight copies lie equally far out: width 2 moves them
        // about 1.41 on each axis. Offsets are added before the screen transform, so the outline
        // scales and turns with the graphic.
        for (const glm::vec2& d : kDirections)
            for (int k = 0; k < 3; ++k)
                extra_.push_back({ToScreen(toScreen, inner[k] + glm::vec3(d * width, 0.0f)),
                                  uv[k],
                                  {glm::vec3(colour), colour.a * tri[k]->color.a / 255.0f * alpha}});
    }
    // Submit returns true for an empty list, so a graphic without any outline copies still gets
    // drawn.
    if (Submit(texture, TextureVariant::Silhouette, SDL_BLENDMODE_BLEND, extra_))
        Submit(texture, TextureVariant::Normal, SDL_BLENDMODE_BLEND, extra2_);
}

// Returns false only when a given texture has no usable copy; callers then skip the passes that
// build on this one.
bool SdlUiDrawer::Submit(const std::shared_ptr<const Texture>& texture, TextureVariant variant,
                         SDL_BlendMode blend, const Triangles& triangles) {
    SDL_Texture* sdlTexture = nullptr;
    if (texture) {
        sdlTexture = textures_.Get(texture, variant);
        if (!sdlTexture) return false;  // logged by the cache; drawing it untextured would be wrong
    }
    if (triangles.empty()) return true;
    const bool sameClip =
        batchClipped_ == itemClipped_ && (!itemClipped_ || SDL_RectEquals(&batchClip_, &itemClip_));
    // Flush draws with the batch's stored texture, blend mode and clip, so it has to run before
    // these are overwritten below.
    if (!batch_.empty() && (sdlTexture != batchTexture_ || blend != batchBlend_ || !sameClip)) Flush();
    batchTexture_ = sdlTexture;
    // Flush needs the source's pixels as well, to ask the cache whether a copied area is opaque.
    batchSource_ = texture;
    batchBlend_ = blend;
    batchClipped_ = itemClipped_;
    batchClip_ = itemClip_;
    const float height = static_cast<float>(outputHeight_);
    for (const ScreenVertex& v : triangles) {
        SDL_Vertex out;
        // Both axes turn over for SDL, whose y and texture rows run down: with height 720, y = 100
        // becomes 620, and v = 0 becomes 1.
        out.position = {v.position.x, height - v.position.y};
        out.tex_coord = {v.uv.x, 1.0f - v.uv.y};
        out.color = {Byte(v.color.r), Byte(v.color.g), Byte(v.color.b), Byte(v.color.a)};
        batch_.push_back(out);
    }
    return true;
}

void SdlUiDrawer::DrawTriangles(std::size_t from, std::size_t to) {
    if (to > from)
        SDL_RenderGeometry(renderer_, batchTexture_, batch_.data() + from, static_cast<int>(to - from),
                           nullptr, 0);
}

void SdlUiDrawer::Flush() {
    if (batch_.empty()) return;
    SDL_RenderSetClipRect(renderer_, batchClipped_ ? &batchClip_ : nullptr);
    // SDL takes the blend mode from the texture for textured draws and from the renderer for plain
    // ones.
    if (batchTexture_)
        SDL_SetTextureBlendMode(batchTexture_, batchBlend_);
    else
        SDL_SetRenderDrawBlendMode(renderer_, batchBlend_);
    int width = 0, height = 0;
    if (batchTexture_) SDL_QueryTexture(batchTexture_, nullptr, nullptr, &width, &height);
    // Vertices from run up to i are triangles waiting to be drawn. If nine such vertices come
    // before a rectangle, it is found at i = 9, 0..9 goes out as geometry, and both move on to 15.
    // Steps of 3 keep i at the start of a triangle.
    std::size_t run = 0, i = 0;
    RectCopy copy;
    while (i + 6 <= batch_.size()) {
        if (!AsRect(&batch_[i], width, height, copy)) {
            i += 3;
            continue;
        }
        // The waiting triangles lie below this rectangle, so they must be drawn before it.
        DrawTriangles(run, i);
        const SDL_Color& c = batch_[i].color;
        // Alpha 0 changes no colour under these two blend modes, which does not hold for every
        // mode. Thin rectangles can also round to zero width or height.
        const bool invisible =
            (c.a == 0 && (batchBlend_ == SDL_BLENDMODE_BLEND || batchBlend_ == SDL_BLENDMODE_ADD)) ||
            copy.dst.w <= 0 || copy.dst.h <= 0;
        if (invisible) {  // raycast blockers and faded-out graphics
        } else if (batchTexture_) {
            // An opaque picture under a plain blend covers what is below: a copy without blending
            // is the same and much cheaper.
            const bool opaque = c.a == 255 && batchBlend_ == SDL_BLENDMODE_BLEND &&
                                textures_.IsOpaque(batchSource_.lock(), copy.src);
            if (opaque) SDL_SetTextureBlendMode(batchTexture_, SDL_BLENDMODE_NONE);
            SDL_SetTextureColorMod(batchTexture_, c.r, c.g, c.b);
            SDL_SetTextureAlphaMod(batchTexture_, c.a);
            SDL_RenderCopyExF(renderer_, batchTexture_, &copy.src, &copy.dst, 0.0, nullptr,
                              static_cast<SDL_RendererFlip>(copy.flip));
            // Colour, alpha and blend settings stay on the SDL texture, so they are put back for
            // the next draw that uses it.
            SDL_SetTextureColorMod(batchTexture_, 255, 255, 255);
            SDL_SetTextureAlphaMod(batchTexture_, 255);
            if (opaque) SDL_SetTextureBlendMode(batchTexture_, batchBlend_);
        } else {
            SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
            SDL_RenderFillRectF(renderer_, &copy.dst);
        }
        i += 6;
        run = i;
    }
    // Sends whatever follows the last rectangle, or the whole batch if none was found.
    DrawTriangles(run, batch_.size());
    // Counts one per flushed batch, however many SDL calls it was split into.
    ++stats_->drawCalls;
    stats_->vertices += static_cast<int>(batch_.size());
    batch_.clear();
}

}  // namespace engine
