#pragma once

#include <vector>

#include <SDL2/SDL_blendmode.h>
#include <SDL2/SDL_rect.h>
#include <SDL2/SDL_render.h>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "engine/render/IRenderer.h"
#include "engine/render/SdlTextureCache.h"
#include "engine/ui/DrawOrder.h"
#include "engine/ui/VertexHelper.h"

namespace engine {

class Material;

// Draws the UI draw order onto an SDL_Renderer with SDL_RenderGeometry: textured triangles with
// vertex colours, y flipped (engine screens run bottom-up), clipped with SDL_RenderSetClipRect.
// Consecutive graphics that share texture, blending and clip go out in one call. Effects:
// grey (a grey copy of the texture), brightness (an additive second pass), flow light (an
// additive band whose position is "_MoveTime"), outline (the shape in the outline colour, offset
// in eight directions, under the graphic).
class SdlUiDrawer {
public:
    explicit SdlUiDrawer(SDL_Renderer* renderer) : renderer_(renderer), textures_(renderer) {}

    // Clears to the settings' colour and draws the scene into an output of the given pixel size.
    void Draw(Scene& scene, const RendererSettings& settings, int outputWidth, int outputHeight,
              RenderStats& stats);

    SdlTextureCache& textures() { return textures_; }

private:
    struct ScreenVertex {
        glm::vec2 position;  // engine screen pixels, y up
        glm::vec2 uv;        // v up
        glm::vec4 color;
    };
    using Triangles = std::vector<ScreenVertex>;  // three per triangle

    void DrawGraphic(const DrawItem& item);
    void DrawFlowLight(const Material& material, const std::shared_ptr<const Texture>& texture);
    void DrawOutline(const UIMesh& mesh, const glm::mat4& toScreen, float alpha, const Material& material,
                     const std::shared_ptr<const Texture>& texture);
    bool Submit(const std::shared_ptr<const Texture>& texture, TextureVariant variant, SDL_BlendMode blend,
                const Triangles& triangles);
    void Flush();
    void DrawTriangles(std::size_t from, std::size_t to);

    SDL_Renderer* renderer_;
    SdlTextureCache textures_;
    std::vector<DrawItem> items_;
    int outputHeight_ = 0;
    RenderStats* stats_ = nullptr;

    // The open batch.
    std::vector<SDL_Vertex> batch_;
    SDL_Texture* batchTexture_ = nullptr;
    std::weak_ptr<const Texture> batchSource_;
    SDL_BlendMode batchBlend_ = SDL_BLENDMODE_BLEND;
    bool batchClipped_ = false;
    SDL_Rect batchClip_{0, 0, 0, 0};
    bool itemClipped_ = false;
    SDL_Rect itemClip_{0, 0, 0, 0};

    // Scratch buffers, kept between frames.
    Triangles base_, extra_, extra2_;
    std::vector<ScreenVertex> polygon_, clipped_;
};

}  // namespace engine
