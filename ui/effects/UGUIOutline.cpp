/*
 * Builds an outline by running the inherited shadow step four or eight times over one pooled
 * vertex list, then replaces the mesh with the result. The untinted source vertices end up last.
 */
#include "ui/effects/UGUIOutline.h"

#include <vector>

#include "engine/ui/VertexHelper.h"
#include "ui/lists/UGUIListPool.h"

namespace quell {

void UGUIOutline::ModifyMesh(engine::VertexHelper& vh) {
    if (!isActiveAndEnabled()) return;
    std::vector<engine::UIVertex>* verts = UGUIListPool<engine::UIVertex>::Get();
    if (!verts) return;
    vh.GetUIVertexStream(*verts);
    // Room for the source and four copies. With all eight the list reaches nine times its first
    // size, and ApplyShadowZeroAlloc reserves the rest.
    const std::size_t needed = verts->size() * 5;
    if (verts->capacity() < needed) verts->reserve(needed);

    const engine::Color32 color = engine::Color32::From(effectColor);
    const glm::vec2 d = effectDistance;
    int start = 0;
    int end = static_cast<int>(verts->size());
    // Each copy moves the source vertices to the end again; the next copy is made of those.
    auto copy = [&](float x, float y) {
        // With 6 source vertices, the first call tints 0 to 5 and appends the sources as 6 to 11,
        // which the second call then works on.
        ApplyShadowZeroAlloc(*verts, color, start, end, x, y);
        start = end;
        end = static_cast<int>(verts->size());
    };
    if (diagonal || highQualityOutline) {
        copy(d.x, d.y);
        copy(d.x, -d.y);
        copy(-d.x, d.y);
        copy(-d.x, -d.y);
    }
    if (!diagonal || highQualityOutline) {
        copy(0.0f, -d.y);
        copy(0.0f, d.y);
        copy(-d.x, 0.0f);
        copy(d.x, 0.0f);
    }
    vh.Clear();
    vh.AddUIVertexTriangleStream(*verts);
    UGUIListPool<engine::UIVertex>::Release(verts);
}

}  // namespace quell
