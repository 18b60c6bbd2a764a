/*
 * Stores the quad's size and builds its two triangles when the mesh is populated.
 */
#include "engine/anim/MeshRenderer.h"

namespace engine {

void MeshRenderer::SetSize(glm::vec2 size) {
    // An unchanged size skips the rebuild.
    if (size == size_) return;
    size_ = size;
    SetVerticesDirty();
}

void MeshRenderer::OnPopulateMesh(VertexHelper& vh) {
    const glm::vec2 half = size_ * 0.5f;
    const glm::vec4 uv = spriteUV();
    const Color32 c = Color32::From(color());
    // Corners run from lower left through upper left; uv.x and uv.z go left and right, uv.y and
    // uv.w low and high.
    vh.AddVert({-half.x, -half.y, 0}, c, {uv.x, uv.y, 0, 0});
    vh.AddVert({-half.x, half.y, 0}, c, {uv.x, uv.w, 0, 0});
    vh.AddVert({half.x, half.y, 0}, c, {uv.z, uv.w, 0, 0});
    vh.AddVert({half.x, -half.y, 0}, c, {uv.z, uv.y, 0, 0});
    vh.AddTriangle(0, 1, 2);
    vh.AddTriangle(2, 3, 0);
}

}  // namespace engine
