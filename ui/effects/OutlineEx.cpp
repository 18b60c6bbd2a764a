/*
 * Widens each triangle of a graphic's mesh by the outline width and stores the outline's settings
 * in spare vertex channels for the shader. Awake provides the material and turns on those
 * channels, then marks the vertices dirty. ModifyMesh takes the triangles out, has ProcessVertices
 * change them in place, and puts them back.
 */
#include "ui/effects/OutlineEx.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/vec2.hpp>

#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Material.h"
#include "engine/ui/VertexHelper.h"

namespace quell {

namespace {

constexpr const char* kOutlineShader = "Custom/UI/OutlineEx";

glm::vec2 Normalised(glm::vec2 v) {
    const float len = glm::length(v);
    return len > 0.0f ? v / len : glm::vec2(0.0f);
}

// Texture distance per unit of an edge; a degenerate edge covers none (rather than NaN).
glm::vec2 PerUnit(glm::vec2 uv, glm::vec2 edge) {
    const float len = glm::length(edge);
    return len > 0.0f ? uv / len : glm::vec2(0.0f);
}

}  // namespace

// One working list shared by all instances, so two meshes must not be modified at the same time.
std::vector<engine::UIVertex> OutlineEx::m_VetexList;

void OutlineEx::Awake() {
    engine::Graphic* g = graphic();
    if (!g) return;
    if (!g->material() || g->material()->shader().name() != kOutlineShader) {
        g->SetMaterial(engine::Material::Create(kOutlineShader));
    }
    // Adds exactly the channels that ProcessVertices fills, and keeps those already enabled on the
    // canvas.
    if (engine::Canvas* canvas = g->canvas()) {
        canvas->SetAdditionalShaderChannels(canvas->additionalShaderChannels() | engine::kChannelTexCoord1 |
                                            engine::kChannelTexCoord2 | engine::kChannelTexCoord3 |
                                            engine::kChannelTangent | engine::kChannelNormal);
    }
    g->SetVerticesDirty();
}

void OutlineEx::ModifyMesh(engine::VertexHelper& vh) {
    vh.GetUIVertexStream(m_VetexList);
    ProcessVertices(m_VetexList);
    vh.Clear();
    vh.AddUIVertexTriangleStream(m_VetexList);
}

void OutlineEx::ProcessVertices(std::vector<engine::UIVertex>& verts) const {
    const float w = OutlineWidth;
    // Takes whole triangles only: with 7 vertices it handles 0 to 5 and leaves the last one alone.
    // Writing the bound as a sum also avoids unsigned underflow on an empty list.
    for (std::size_t i = 0; i + 3 <= verts.size(); i += 3) {
        engine::UIVertex* tri[3] = {&verts[i], &verts[i + 1], &verts[i + 2]};
        const glm::vec2 p1(tri[0]->position), p2(tri[1]->position), p3(tri[2]->position);
        const glm::vec2 uv1(tri[0]->uv0), uv2(tri[1]->uv0), uv3(tri[2]->uv0);

        const glm::vec2 lo = glm::min(glm::min(p1, p2), p3);
        const glm::vec2 hi = glm::max(glm::max(p1, p2), p3);
        const glm::vec2 centre = (lo + hi) * 0.5f;

        const glm::vec2 e1 = p2 - p1, e2 = p3 - p2;
        // The flatter of the first two edges serves as the x side and the other as the y side,
        // which fits triangles whose second vertex is the right-angled corner.
        const bool firstIsHorizontal = std::fabs(glm::dot(Normalised(e1), glm::vec2(1, 0))) >
                                       std::fabs(glm::dot(Normalised(e2), glm::vec2(1, 0)));
        const glm::vec2 triX = firstIsHorizontal ? e1 : e2;
        const glm::vec2 triY = firstIsHorizontal ? e2 : e1;
        const glm::vec2 uvX = firstIsHorizontal ? uv2 - uv1 : uv3 - uv2;
        const glm::vec2 uvY = firstIsHorizontal ? uv3 - uv2 : uv2 - uv1;
        // The signs make the texture steps point towards +x and +y whichever way the edges run.
        const float s1 = glm::dot(triX, glm::vec2(1, 0)) > 0.0f ? 1.0f : -1.0f;
        const float s2 = glm::dot(triY, glm::vec2(0, 1)) > 0.0f ? 1.0f : -1.0f;
        const glm::vec2 uvPerX = PerUnit(uvX, triX) * s1;
        const glm::vec2 uvPerY = PerUnit(uvY, triY) * s2;

        // Taken before the vertices are moved, so these are the bounds of the original texture
        // area.
        const glm::vec2 uvMin = glm::min(glm::min(uv1, uv2), uv3);
        const glm::vec2 uvMax = glm::max(glm::max(uv1, uv2), uv3);

        for (engine::UIVertex* v : tri) {
            // Moves each corner away from the centre, and its texture coordinate in proportion.
            // For corners (0,0), (0,10), (20,10) with uv (0,0), (0,1), (1,1) and width 2, the
            // steps are 0.05 and 0.1 per unit, so the first corner goes to (-2,-2) with uv
            // (-0.1,-0.2).
            const float xOff = v->position.x > centre.x ? w : -w;
            const float yOff = v->position.y > centre.y ? w : -w;
            v->position.x += xOff;
            v->position.y += yOff;
            const glm::vec2 uv = glm::vec2(v->uv0) + uvPerX * xOff + uvPerY * yOff;
            v->uv0 = {uv.x, uv.y, 0.0f, 0.0f};
            v->uv1 = {uvMin.x, uvMin.y, 0.0f, 0.0f};
            v->uv2 = {uvMax.x, uvMax.y, 0.0f, 0.0f};
            // The colour is split over two channels: red and green here, blue and alpha in the
            // tangent's z and w.
            v->uv3 = {OutlineColor.r, OutlineColor.g, 0.0f, 0.0f};
            v->tangent = {0.0f, 0.0f, OutlineColor.b, OutlineColor.a};
            v->normal = {0.0f, 0.0f, OutlineWidth};
        }
    }
}

}  // namespace quell
