/*
 * Fills and edits the vertex and index lists of one mesh, either as shared vertices with indices
 * or as a flat stream of triangles. Indices are counted from the start of the whole mesh, so the
 * appending methods note the vertex count first and shift new indices by it.
 */
#include "engine/ui/VertexHelper.h"

#include <algorithm>
#include <cmath>

#include "engine/object/Log.h"

namespace engine {

Color32 Color32::From(const Color& c) {
    auto byte = [](float v) {
        return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
    };
    return {byte(c.r), byte(c.g), byte(c.b), byte(c.a)};
}

void VertexHelper::AddTriangle(int a, int b, int c) {
    const int n = currentVertCount();
    if (a < 0 || b < 0 || c < 0 || a >= n || b >= n || c >= n) {
        Log::Error("VertexHelper: triangle {} {} {} refers past the {} vertices", a, b, c, n);
        return;
    }
    mesh_.indices.push_back(static_cast<std::uint32_t>(a));
    mesh_.indices.push_back(static_cast<std::uint32_t>(b));
    mesh_.indices.push_back(static_cast<std::uint32_t>(c));
}

void VertexHelper::AddUIVertexQuad(const std::array<UIVertex, 4>& quad) {
    const int start = currentVertCount();
    for (const UIVertex& v : quad) AddVert(v);
    AddTriangle(start, start + 1, start + 2);
    AddTriangle(start + 2, start + 3, start);
}

void VertexHelper::PopulateUIVertex(UIVertex& v, int index) const {
    if (index >= 0 && index < currentVertCount()) v = mesh_.vertices[static_cast<std::size_t>(index)];
}

void VertexHelper::SetUIVertex(const UIVertex& v, int index) {
    if (index >= 0 && index < currentVertCount()) mesh_.vertices[static_cast<std::size_t>(index)] = v;
}

// Shared vertices are written out once per index, so a quad of 4 vertices and 6 indices gives 6
// entries.
void VertexHelper::GetUIVertexStream(std::vector<UIVertex>& stream) const {
    stream.clear();
    stream.reserve(mesh_.indices.size());
    for (std::uint32_t i : mesh_.indices) stream.push_back(mesh_.vertices[i]);
}

void VertexHelper::AddUIVertexTriangleStream(const std::vector<UIVertex>& stream) {
    // A trailing partial triangle is dropped: 8 vertices give 8 - 2 = 6.
    const std::size_t whole = stream.size() - stream.size() % 3;
    const auto start = static_cast<std::uint32_t>(mesh_.vertices.size());
    mesh_.vertices.insert(mesh_.vertices.end(), stream.begin(),
                          stream.begin() + static_cast<std::ptrdiff_t>(whole));
    for (std::uint32_t i = 0; i < whole; ++i) mesh_.indices.push_back(start + i);
}

void VertexHelper::AddUIVertexStream(const std::vector<UIVertex>& vertices, const std::vector<int>& indices) {
    const int start = currentVertCount();
    mesh_.vertices.insert(mesh_.vertices.end(), vertices.begin(), vertices.end());
    // One or two leftover indices are ignored, and a triangle that AddTriangle refuses does not
    // stop the rest.
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3)
        AddTriangle(start + indices[i], start + indices[i + 1], start + indices[i + 2]);
}

}  // namespace engine
