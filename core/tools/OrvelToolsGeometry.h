#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "core/collections/OrderedDictionary.h"
#include "core/tools/TriangleMesh.h"

namespace quell {

// The geometric side of the framework's toolbox (beside OrvelTools): 2D segments and sides of
// lines, line and ray tests against triangles, horizontal-plane products and distances, and the
// splitting of navigation meshes into meshes with 16-bit indices. Main thread only.
class OrvelToolsGeometry {
public:
    // Which two coordinates of a 3D point make the 2D point.
    enum class Plane : std::int32_t { xz = 0, xy = 1, yz = 2, in3D = 3 };
    enum class OnLineSide : std::int32_t { Inner = -1, InLine = 0, Outer = 1 };
    enum class LineIntersection : std::int32_t {
        UnIntersection = 0,
        Intersection = 1,
        SinglePointOnLine = 2,
        LineOnLine = 3
    };

    struct Line {
        glm::vec2 Start{0.0f};
        glm::vec2 End{0.0f};
        int StartIndex = -1;
        int EndIndex = -1;

        Line(glm::vec2 s, glm::vec2 e, int startIndex = -1, int endIndex = -1)
            : Start(s), End(e), StartIndex(startIndex), EndIndex(endIndex) {}
        Line(glm::vec3 s, glm::vec3 e, int startIndex = -1, int endIndex = -1, Plane plane = Plane::xz)
            : Start(Vec3toVec2(s, plane)),
              End(Vec3toVec2(e, plane)),
              StartIndex(startIndex),
              EndIndex(endIndex) {}
    };

    // ---- 2D lines

    static glm::vec2 Vec3toVec2(glm::vec3 v3, Plane plane = Plane::xz);
    // Where segments a and b meet. Parallel and doubly vertical segments never do.
    static bool GetLineIntersection(glm::vec2 aStart, glm::vec2 aEnd, glm::vec2 bStart, glm::vec2 bEnd,
                                    glm::vec2& result);
    static bool GetLineIntersection(const Line& lineA, const Line& lineB, glm::vec2& result);
    static LineIntersection CheckLineIntersection(glm::vec2 aStart, glm::vec2 aEnd, glm::vec2 bStart,
                                                  glm::vec2 bEnd);
    static OnLineSide getSide(glm::vec2 a, glm::vec2 b, glm::vec2 p);
    // A box test on the segment's extent, not a collinearity test.
    static bool IsInsideLine(glm::vec2 start, glm::vec2 end, float x, float y);
    // The meeting point of `line` with the side nearest its start; (0, 0) when it meets none.
    static glm::vec2 GetBoxPointIntersection(std::span<const Line> sides, const Line& line);

    // ---- 3D

    // r: where the line through start and end meets the triangle's plane (also outside the
    // segment); true when that point lies inside the triangle.
    static bool LineIntersectTriangle(glm::vec3 start, glm::vec3 end, glm::vec3 v0, glm::vec3 v1,
                                      glm::vec3 v2, glm::vec3& r);
    // Either face counts. t is the distance along dir in units of its length; (u, v) barycentric.
    static bool RayIntersectTriangle(glm::vec3 orig, glm::vec3 dir, glm::vec3 v0, glm::vec3 v1, glm::vec3 v2,
                                     float& t, float& u, float& v);
    static bool V3Equal(glm::vec3 a, glm::vec3 b, float epsilon = 0.000001f);
    static bool V2Equal(glm::vec2 a, glm::vec2 b, float epsilon = 0.000001f);
    static glm::vec3 VecMulti(glm::vec3 v3a, glm::vec3 v3b);
    static float V3SortFactor(glm::vec3 v3a);
    static float V3toV2Dot(glm::vec3 lhs, glm::vec3 rhs);
    static float V3toV2SqrMagnitude(glm::vec3 v3);
    static float V3toV2Magnitude(glm::vec3 v3);
    static float V3toV2Distance(glm::vec3 lhs, glm::vec3 rhs);
    // Squared distance from the point to the infinite line through the two points.
    static float DisPoint2LineSqr(glm::vec3 point, glm::vec3 linePoint1, glm::vec3 linePoint2);

    // ---- meshes

    // Area number -> meshes of at most 63000 indices each, areas in order of first appearance.
    static OrderedDictionary<int, std::vector<TriangleMesh>> GetMeshsByArea(
        const NavMeshTriangulation& navMesh);
    // The referenced positions, each once in order of first reference, and the indices renumbered
    // into them. std::out_of_range for an index outside oriVert.
    static TriangleMesh sortIndexAndVert(std::span<const int> oriIndex, std::span<const glm::vec3> oriVert);
    // Welds positions closer than 1e-5: newPs holds each position once, newTs is tri renumbered
    // into newPs. std::out_of_range for an index outside vec.
    static void CommPolygon(std::span<const glm::vec3> vec, std::span<const int> tri,
                            std::vector<glm::vec3>& newPs, std::vector<int>& newTs);
};

}  // namespace quell
