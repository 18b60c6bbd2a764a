#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/ui/UIVertex.h"

namespace engine {

// The mesh a graphic builds: shared vertices and a triangle index list.
struct UIMesh {
    std::vector<UIVertex> vertices;
    std::vector<std::uint32_t> indices;

    void Clear() {
        vertices.clear();
        indices.clear();
    }
};

// Builds a graphic's mesh and hands it to mesh modifiers. Modifiers may read it as a triangle
// stream (three vertices per triangle, six per quad) and refill it from one.
class VertexHelper {
public:
    VertexHelper() = default;
    explicit VertexHelper(UIMesh mesh) : mesh_(std::move(mesh)) {}

    void Clear() { mesh_.Clear(); }
    int currentVertCount() const { return static_cast<int>(mesh_.vertices.size()); }
    int currentIndexCount() const { return static_cast<int>(mesh_.indices.size()); }

    void AddVert(const UIVertex& v) { mesh_.vertices.push_back(v); }
    void AddVert(glm::vec3 position, Color32 color, glm::vec4 uv0) {
        AddVert(UIVertex::Simple(position, color, uv0));
    }
    void AddTriangle(int a, int b, int c);
    // Four corners in order (bottom-left, top-left, top-right, bottom-right for images); two
    // triangles 0-1-2 and 2-3-0.
    void AddUIVertexQuad(const std::array<UIVertex, 4>& quad);

    void PopulateUIVertex(UIVertex& v, int index) const;
    void SetUIVertex(const UIVertex& v, int index);

    // The mesh as a triangle stream, replacing `stream`'s contents.
    void GetUIVertexStream(std::vector<UIVertex>& stream) const;
    // Appends a triangle stream: every three vertices make one triangle.
    void AddUIVertexTriangleStream(const std::vector<UIVertex>& stream);
    // Appends vertices with triangle indices into them.
    void AddUIVertexStream(const std::vector<UIVertex>& vertices, const std::vector<int>& indices);

    const UIMesh& mesh() const { return mesh_; }
    UIMesh TakeMesh() { return std::move(mesh_); }
    void Swap(UIMesh& mesh) { std::swap(mesh_, mesh); }

private:
    UIMesh mesh_;
};

}  // namespace engine
