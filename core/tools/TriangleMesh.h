#pragma once

#include <vector>

#include <glm/vec3.hpp>

namespace quell {

// Vertex positions and a triangle index list into them (three indices per triangle).
struct TriangleMesh {
    std::vector<glm::vec3> vertices;
    std::vector<int> triangles;
};

// A navigation-mesh triangulation: a triangle mesh with one area number per triangle.
struct NavMeshTriangulation {
    std::vector<glm::vec3> vertices;
    std::vector<int> indices;
    std::vector<int> areas;
};

}  // namespace quell
