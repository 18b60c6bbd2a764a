/*
 * Recolours the graphic's triangle stream during a mesh rebuild. ModifyMesh takes the vertices
 * out, ApplyGradient measures their height range and blends a colour for each, and the stream then
 * replaces the old mesh.
 */
#include "ui/effects/UGUIGradient.h"

#include <algorithm>
#include <cstdint>

#include "engine/ui/VertexHelper.h"

namespace quell {

namespace {
// Blends each channel in float and drops the fraction: from 0 to 255 at t 0.5 gives 127. The
// difference is a signed int, so a falling channel does not wrap around.
engine::Color32 Lerp(engine::Color32 a, engine::Color32 b, float t) {
    auto channel = [t](std::uint8_t from, std::uint8_t to) {
        return static_cast<std::uint8_t>(static_cast<float>(from) + static_cast<float>(to - from) * t);
    };
    return {channel(a.r, b.r), channel(a.g, b.g), channel(a.b, b.b), channel(a.a, b.a)};
}
}  // namespace

void UGUIGradient::ModifyMesh(engine::VertexHelper& vh) {
    if (!isActiveAndEnabled()) return;
    std::vector<engine::UIVertex> vertexList;
    vh.GetUIVertexStream(vertexList);
    if (vertexList.empty()) return;
    ApplyGradient(vertexList, 0, static_cast<int>(vertexList.size()));
    vh.Clear();
    vh.AddUIVertexTriangleStream(vertexList);
}

void UGUIGradient::ApplyGradient(std::vector<engine::UIVertex>& vertexList, int start, int end) const {
    // The range is cut to the vector, so an oversized end is harmless and an empty range changes
    // nothing.
    start = std::max(start, 0);
    end = std::min(end, static_cast<int>(vertexList.size()));
    if (start >= end) return;
    float bottom = vertexList[static_cast<std::size_t>(start)].position.y;
    float top = bottom;
    for (int i = start; i < end; ++i) {
        const float y = vertexList[static_cast<std::size_t>(i)].position.y;
        if (y > top)
            top = y;
        else if (y < bottom)
            bottom = y;
    }
    const float height = top - bottom;
    for (int i = start; i < end; ++i) {
        engine::UIVertex& v = vertexList[static_cast<std::size_t>(i)];
        // With bottom 10 and top 30, a vertex at y 15 gets t 0.25. The height test also prevents a
        // division by zero.
        const float t = height > 0.0f ? std::clamp((v.position.y - bottom) / height, 0.0f, 1.0f) : 0.0f;
        v.color = Lerp(bottomColor, topColor, t);
    }
}

}  // namespace quell
