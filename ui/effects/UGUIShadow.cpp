/*
 * Adds a tinted, shifted copy to a graphic's mesh and marks the graphic dirty when a setter
 * changes a setting. ApplyShadowZeroAlloc does the vertex work for both this class and
 * UGUIOutline. The working list is borrowed from UGUIListPool and given back once the mesh has
 * been refilled.
 */
#include "ui/effects/UGUIShadow.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "engine/ui/Graphic.h"
#include "engine/ui/VertexHelper.h"
#include "ui/lists/UGUIListPool.h"

namespace quell {

namespace {
// The engine's tolerance for "the same vector".
constexpr float kVectorEpsilonSqr = 9.9999994e-11f;
}  // namespace

void UGUIShadow::SetEffectColor(engine::Color value) {
    effectColor = value;
    MarkGraphicDirty();
}

void UGUIShadow::SetEffectDistance(glm::vec2 value) {
    value = glm::clamp(value, glm::vec2(-kMaxEffectDistance), glm::vec2(kMaxEffectDistance));
    const glm::vec2 d = value - effectDistance;
    // Squared lengths are compared, so a move shorter than about 0.00001 units neither changes the
    // field nor causes a rebuild.
    if (glm::dot(d, d) < kVectorEpsilonSqr) return;
    effectDistance = value;
    MarkGraphicDirty();
}

void UGUIShadow::SetUseGraphicAlpha(bool value) {
    useGraphicAlpha = value;
    MarkGraphicDirty();
}

void UGUIShadow::ApplyShadowZeroAlloc(std::vector<engine::UIVertex>& verts, engine::Color32 color, int start,
                                      int end, float x, float y) const {
    // One reservation up front spares the loop repeated growth; a range whose end lies before its
    // start counts as zero.
    const std::size_t needed = verts.size() + static_cast<std::size_t>(std::max(end - start, 0));
    if (verts.capacity() < needed) verts.reserve(needed);
    for (int i = start; i < end; ++i) {
        const auto at = static_cast<std::size_t>(i);
        // The copy is appended before the slot is changed, so it keeps the source position and
        // colour. The reference is taken after the append, which keeps it valid even if the vector
        // has grown.
        verts.push_back(verts[at]);
        engine::UIVertex& v = verts[at];
        v.position.x += x;
        v.position.y += y;
        engine::Color32 tint = color;
        // The two alphas are multiplied as ints: 128 on a vertex of alpha 128 gives 16384 / 255,
        // which is 64.
        if (useGraphicAlpha) tint.a = static_cast<std::uint8_t>(color.a * v.color.a / 255);
        v.color = tint;
    }
}

void UGUIShadow::ApplyShadow(std::vector<engine::UIVertex>& verts, engine::Color32 color, int start, int end,
                             float x, float y) const {
    ApplyShadowZeroAlloc(verts, color, start, end, x, y);
}

void UGUIShadow::ModifyMesh(engine::VertexHelper& vh) {
    if (!isActiveAndEnabled()) return;
    std::vector<engine::UIVertex>* output = UGUIListPool<engine::UIVertex>::Get();
    if (!output) return;
    vh.GetUIVertexStream(*output);
    ApplyShadow(*output, engine::Color32::From(effectColor), 0, static_cast<int>(output->size()),
                effectDistance.x, effectDistance.y);
    vh.Clear();
    vh.AddUIVertexTriangleStream(*output);
    UGUIListPool<engine::UIVertex>::Release(output);
}

}  // namespace quell
