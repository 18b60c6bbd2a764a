/*
 * Answers geometric questions about 2D segments, 3D rays and triangles, and rebuilds navigation
 * triangles into small meshes. The 2D tests share the cross product and the box test at the top,
 * and the line-triangle test first finds the hit on the plane and then asks whether it lies
 * inside. For meshes, triangles are grouped by area, each group is cut into chunks, and each chunk
 * gets its own vertex list numbered from 0. The functions keep no state between calls; results
 * come back by value or through reference parameters.
 */
#include "core/tools/OrvelToolsGeometry.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <unordered_map>

#include <glm/geometric.hpp>

#include "core/tools/SwTimer.h"
#include "engine/object/Log.h"

namespace quell {

namespace {

using Timer = OrvelToolsNumbers::SwTimer;

// Must stay a multiple of three, or a chunk would end in the middle of a triangle. A chunk can
// name at most 63000 different vertices, which is below the 65536 that 16 bits can number.
constexpr std::size_t kChunkIndices = 63000;  // 21000 triangles: every mesh keeps 16-bit indices
constexpr float kRadToDeg = 57.29578f;
// The engine's tolerance for "the same vector", on the squared distance.
constexpr float kVectorEpsilonSqr = 1e-10f;

// Positive when v lies counterclockwise of u with y pointing up: (1,0) and (0,1) give 1. Zero
// means parallel, or that one vector is zero.
float Cross(glm::vec2 u, glm::vec2 v) {
    return u.x * v.y - u.y * v.x;
}

// The bounds may come in either order and both count as inside. A NaN fails the comparisons and
// gives false, which GetLineIntersection relies on.
bool Between(float v, float p, float q) {
    return v >= std::min(p, q) && v <= std::max(p, q);
}

bool BoxesApart(glm::vec2 aStart, glm::vec2 aEnd, glm::vec2 bStart, glm::vec2 bEnd) {
    // The comparisons are strict, so boxes that merely touch are not apart and segments sharing an
    // endpoint go on to the exact tests.
    return std::max(aStart.x, aEnd.x) < std::min(bStart.x, bEnd.x) ||
           std::min(aStart.x, aEnd.x) > std::max(bStart.x, bEnd.x) ||
           std::max(aStart.y, aEnd.y) < std::min(bStart.y, bEnd.y) ||
           std::min(aStart.y, aEnd.y) > std::max(bStart.y, bEnd.y);
}

int Sign(float v) {
    return v > 0.0f ? 1 : (v < 0.0f ? -1 : 0);
}

glm::vec3 IntersectWithLineAndPlane(glm::vec3 point, glm::vec3 direct, glm::vec3 a, glm::vec3 b,
                                    glm::vec3 c) {
    const glm::vec3 n = glm::normalize(glm::cross(b - a, c - a));
    const glm::vec3 d = glm::normalize(direct);
    // Signed distance along the infinite line, so the hit may lie behind the point. A direction
    // exactly parallel to the plane divides by zero, and IsVecPosPlane then rejects the non-finite
    // result.
    const float s = glm::dot(a - point, n) / glm::dot(n, d);
    return point + d * s;
}

// Inside when the angles the triangle's sides subtend at the point add up to a full turn.
bool IsVecPosPlane(glm::vec3 v0, glm::vec3 v1, glm::vec3 v2, glm::vec3 point) {
    auto angle = [point](glm::vec3 first, glm::vec3 second) {
        return std::acos(glm::dot(glm::normalize(first - point), glm::normalize(second - point))) * kRadToDeg;
    };
    // At the centre of an equilateral triangle each side subtends 120 degrees, 360 in all. For a
    // point in the plane but outside, the largest angle equals the sum of the other two, so the
    // total stays below 360. The tolerance of 0.1 degree absorbs rounding.
    const float sum = angle(v0, v1) + angle(v1, v2) + angle(v2, v0);
    return std::fabs(sum - 360.0f) < 0.1f;
}

// Cuts the index list into chunks of at most kChunkIndices, each a mesh over `vertices`.
std::vector<TriangleMesh> Chunked(const std::vector<int>& indices, std::span<const glm::vec3> vertices) {
    std::vector<TriangleMesh> meshes;
    std::vector<int> chunk;
    chunk.reserve(std::min(indices.size(), kChunkIndices));
    for (std::size_t i = 0; i < indices.size(); ++i) {
        chunk.push_back(indices[i]);
        // A chunk is closed when it is full or when the indices run out: 150000 indices give
        // chunks of 63000, 63000 and 24000. An empty list never gets here and gives no mesh.
        if (chunk.size() < kChunkIndices && i + 1 < indices.size()) continue;
        Timer timer(std::to_string(i) + ",重分配局部顶点索引:");
        // Each mesh receives copies of just the vertices it uses, so a vertex shared by two chunks
        // appears in both.
        meshes.push_back(OrvelToolsGeometry::sortIndexAndVert(chunk, vertices));
        chunk.clear();
    }
    return meshes;
}

}  // namespace

// ---- 2D lines

glm::vec2 OrvelToolsGeometry::Vec3toVec2(glm::vec3 v3, Plane plane) {
    switch (plane) {
        case Plane::xy:
            return {v3.x, v3.y};
        case Plane::yz:
            return {v3.y, v3.z};
        default:
            return {v3.x, v3.z};
    }
}

bool OrvelToolsGeometry::GetLineIntersection(glm::vec2 aStart, glm::vec2 aEnd, glm::vec2 bStart,
                                             glm::vec2 bEnd, glm::vec2& result) {
    // Cleared first, so a false return leaves (0,0) in the result.
    result = glm::vec2(0.0f);
    if (BoxesApart(aStart, aEnd, bStart, bEnd)) return false;
    auto slope = [](glm::vec2 s, glm::vec2 e) { return (e.y - s.y) / (e.x - s.x); };
    float x = 0.0f, y = 0.0f;
    if (aStart.x != aEnd.x) {
        const float kA = slope(aStart, aEnd), cA = aStart.y - kA * aStart.x;
        if (bStart.x != bEnd.x) {
            const float kB = slope(bStart, bEnd), cB = bStart.y - kB * bStart.x;
            // Equates the two line equations: (0,0)-(2,2) and (0,2)-(2,0) have slopes 1 and -1 and
            // offsets 0 and 2, so x = -2 / -2 = 1 and y = 1. Equal slopes divide by zero, and the
            // infinity or NaN fails the range checks below, so parallel and collinear segments
            // give false.
            x = (cA - cB) / (kB - kA);
            y = kB * x + cB;
        } else {
            x = bStart.x;
            y = kA * x + cA;
        }
    } else {
        // Two vertical segments give no number here and fail the checks below.
        const float kB = slope(bStart, bEnd), cB = bStart.y - kB * bStart.x;
        // The first segment is vertical, so its x is known and only the second line's equation is
        // needed.
        x = aStart.x;
        y = kB * x + cB;
    }
    // The point was found on infinite lines; it counts only when it lies within both segments.
    if (!Between(x, aStart.x, aEnd.x) || !Between(y, aStart.y, aEnd.y) || !Between(x, bStart.x, bEnd.x) ||
        !Between(y, bStart.y, bEnd.y))
        return false;
    result = {x, y};
    return true;
}

bool OrvelToolsGeometry::GetLineIntersection(const Line& lineA, const Line& lineB, glm::vec2& result) {
    return GetLineIntersection(lineA.Start, lineA.End, lineB.Start, lineB.End, result);
}

OrvelToolsGeometry::LineIntersection OrvelToolsGeometry::CheckLineIntersection(glm::vec2 aStart,
                                                                               glm::vec2 aEnd,
                                                                               glm::vec2 bStart,
                                                                               glm::vec2 bEnd) {
    // Also settles collinear segments with a gap between them, so that those reaching the zero
    // tests below really touch or overlap.
    if (BoxesApart(aStart, aEnd, bStart, bEnd)) return LineIntersection::UnIntersection;
    // d1 and d2 tell on which side of the second line the ends of the first segment lie. For
    // (0,0)-(2,2) against (0,2)-(2,0) they are -4 and 4, so the first segment crosses that line;
    // e1 and e2 then repeat the test with the roles swapped and give 4 and -4, an Intersection.
    const float d1 = Cross(bEnd - bStart, aStart - bStart);
    const float d2 = Cross(bEnd - bStart, aEnd - bStart);
    if (d2 == 0.0f) return d1 == 0.0f ? LineIntersection::LineOnLine : LineIntersection::SinglePointOnLine;
    if (d1 == 0.0f) return LineIntersection::SinglePointOnLine;
    if (Sign(d1) == Sign(d2)) return LineIntersection::UnIntersection;
    const float e1 = Cross(aEnd - aStart, bStart - aStart);
    const float e2 = Cross(aEnd - aStart, bEnd - aStart);
    if (e1 == 0.0f) return e2 == 0.0f ? LineIntersection::LineOnLine : LineIntersection::SinglePointOnLine;
    if (e2 == 0.0f) return LineIntersection::SinglePointOnLine;
    return Sign(e1) != Sign(e2) ? LineIntersection::Intersection : LineIntersection::UnIntersection;
}

OrvelToolsGeometry::OnLineSide OrvelToolsGeometry::getSide(glm::vec2 a, glm::vec2 b, glm::vec2 p) {
    // With y pointing up, a point left of the direction from a to b is Outer: a (0,0), b (1,0), p
    // (0,1) gives 1. InLine covers the whole infinite line, not just the stretch between a and b.
    const float c = Cross(b - a, p - a);
    if (c > 0.0f) return OnLineSide::Outer;
    if (c < 0.0f) return OnLineSide::Inner;
    return OnLineSide::InLine;
}

bool OrvelToolsGeometry::IsInsideLine(glm::vec2 start, glm::vec2 end, float x, float y) {
    // Only the segment's bounding box is tested, so the answer is meaningful for a point already
    // known to lie on the line.
    return Between(x, start.x, end.x) && Between(y, start.y, end.y);
}

glm::vec2 OrvelToolsGeometry::GetBoxPointIntersection(std::span<const Line> sides, const Line& line) {
    glm::vec2 best(0.0f);
    float bestDistance = std::numeric_limits<float>::infinity();
    bool found = false;
    for (const Line& side : sides) {
        glm::vec2 point;
        if (!GetLineIntersection(side, line, point)) continue;
        const glm::vec2 d = point - line.Start;
        const float distance = glm::dot(d, d);
        // Keeps the hit nearest to line.Start; squared distances order the same way as distances.
        // On a tie the earlier side wins. Without a hit the function returns (0,0), which a caller
        // cannot tell from a hit at the origin.
        if (!found || distance < bestDistance) {
            best = point;
            bestDistance = distance;
            found = true;
        }
    }
    return best;
}

// ---- 3D

bool OrvelToolsGeometry::LineIntersectTriangle(glm::vec3 start, glm::vec3 end, glm::vec3 v0, glm::vec3 v1,
                                               glm::vec3 v2, glm::vec3& r) {
    // r is written even when the method returns false; it then holds the hit on the triangle's
    // plane, outside the triangle.
    r = IntersectWithLineAndPlane(start, end - start, v0, v1, v2);
    return IsVecPosPlane(v0, v1, v2, r);
}

bool OrvelToolsGeometry::RayIntersectTriangle(glm::vec3 orig, glm::vec3 dir, glm::vec3 v0, glm::vec3 v1,
                                              glm::vec3 v2, float& t, float& u, float& v) {
    t = u = v = 0.0f;
    const glm::vec3 e1 = v1 - v0, e2 = v2 - v0;
    const glm::vec3 p = glm::cross(dir, e2);
    float det = glm::dot(e1, p);
    glm::vec3 tv;
    // Flipping tv along with det makes both faces of the triangle count and keeps det positive, so
    // u and v can be compared with det before any division.
    if (det > 0.0f) {
        tv = orig - v0;
    } else {
        tv = v0 - orig;
        det = -det;
    }
    // A determinant this small means the ray is nearly parallel to the triangle or the triangle is
    // nearly flat, and dividing by it would magnify rounding errors.
    if (det < 0.0001f) return false;
    u = glm::dot(tv, p);
    if (u < 0.0f || u > det) return false;
    const glm::vec3 q = glm::cross(tv, e1);
    v = glm::dot(dir, q);
    if (v < 0.0f || u + v > det) return false;
    // For the triangle (0,0,0), (1,0,0), (0,1,0) and a ray from (0.25,0.25,-1) along (0,0,1), det
    // is 1 after the flip, t is 1 and u and v are 0.25. t counts in lengths of dir and is negative
    // for a triangle behind orig.
    t = glm::dot(e2, q);
    const float invDet = 1.0f / det;
    t *= invDet;
    u *= invDet;
    v *= invDet;
    return true;
}

bool OrvelToolsGeometry::V3Equal(glm::vec3 a, glm::vec3 b, float epsilon) {
    // Compares axis by axis rather than by distance, and strictly, so an epsilon of 0 makes even
    // identical vectors unequal.
    return std::fabs(a.x - b.x) < epsilon && std::fabs(a.y - b.y) < epsilon && std::fabs(a.z - b.z) < epsilon;
}

bool OrvelToolsGeometry::V2Equal(glm::vec2 a, glm::vec2 b, float epsilon) {
    return std::fabs(a.x - b.x) < epsilon && std::fabs(a.y - b.y) < epsilon;
}

glm::vec3 OrvelToolsGeometry::VecMulti(glm::vec3 v3a, glm::vec3 v3b) {
    return v3a * v3b;
}

float OrvelToolsGeometry::V3SortFactor(glm::vec3 v3a) {
    // The squared length sorts vectors in the same order as their length, without a square root.
    return glm::dot(v3a, v3a);
}

float OrvelToolsGeometry::V3toV2Dot(glm::vec3 lhs, glm::vec3 rhs) {
    // Drops y, so the product is taken on the ground plane x-z. Two floats multiply exactly in
    // double, which leaves rounding to the sum and the final cast.
    return static_cast<float>(static_cast<double>(lhs.x) * rhs.x + static_cast<double>(lhs.z) * rhs.z);
}

float OrvelToolsGeometry::V3toV2SqrMagnitude(glm::vec3 v3) {
    return static_cast<float>(static_cast<double>(v3.x) * v3.x + static_cast<double>(v3.z) * v3.z);
}

float OrvelToolsGeometry::V3toV2Magnitude(glm::vec3 v3) {
    return std::sqrt(V3toV2SqrMagnitude(v3));
}

float OrvelToolsGeometry::V3toV2Distance(glm::vec3 lhs, glm::vec3 rhs) {
    const float dx = lhs.x - rhs.x, dz = lhs.z - rhs.z;
    return std::sqrt(dx * dx + dz * dz);
}

float OrvelToolsGeometry::DisPoint2LineSqr(glm::vec3 point, glm::vec3 linePoint1, glm::vec3 linePoint2) {
    const glm::vec3 w = point - linePoint1;
    const glm::vec3 dir = linePoint2 - linePoint1;
    const float dirSqr = glm::dot(dir, dir);
    const glm::vec3 projection = dirSqr > 0.0f ? dir * (glm::dot(w, dir) / dirSqr) : glm::vec3(0.0f);
    // Pythagoras on the infinite line: for the point (3,4,0) and the x axis, 25 minus the squared
    // projection 9 gives 16. When both line points coincide the projection is zero and the result
    // is the squared distance to that point.
    return glm::dot(w, w) - glm::dot(projection, projection);
}

// ---- meshes

OrderedDictionary<int, std::vector<TriangleMesh>> OrvelToolsGeometry::GetMeshsByArea(
    const NavMeshTriangulation& navMesh) {
    const bool severalAreas =
        std::any_of(navMesh.areas.begin(), navMesh.areas.end(), [](int a) { return a != 0; });
    engine::Log::Write(engine::LogLevel::Error, severalAreas ? "True" : "False");

    OrderedDictionary<int, std::vector<TriangleMesh>> result;
    if (!severalAreas) {
        Timer timer("只有1个area的情况:");
        // With every area 0 no grouping is needed, so the original indices and vertices go
        // straight into chunks under key 0.
        result[0] = Chunked(navMesh.indices, navMesh.vertices);
        return result;
    }

    OrderedDictionary<int, std::vector<int>> groups;
    const std::size_t triangles = navMesh.indices.size() / 3;
    // Triangle number tri owns the indices tri * 3 to tri * 3 + 2 and the area at tri. Indices
    // left over after the last full triangle, and triangles without an area entry, are passed
    // over.
    for (std::size_t tri = 0; tri < triangles && tri < navMesh.areas.size(); ++tri) {
        std::vector<int>& group = groups[navMesh.areas[tri]];
        group.insert(group.end(), navMesh.indices.begin() + static_cast<std::ptrdiff_t>(tri * 3),
                     navMesh.indices.begin() + static_cast<std::ptrdiff_t>(tri * 3 + 3));
    }
    for (const auto& [area, indices] : groups) {
        std::vector<int> compact;
        std::vector<glm::vec3> vertices;
        {
            Timer timer("整理索引到紧凑排列:");
            std::unordered_map<int, int> renumbered;
            compact.reserve(indices.size());
            for (int index : indices) {
                // The number offered is the position the vertex will take if it is new; a known
                // index keeps its first number. Indices 7, 9, 7 become 0, 1, 0 with two vertices
                // stored.
                auto [it, added] = renumbered.try_emplace(index, static_cast<int>(vertices.size()));
                if (added) vertices.push_back(navMesh.vertices.at(static_cast<std::size_t>(index)));
                compact.push_back(it->second);
            }
        }
        result[area] = Chunked(compact, vertices);
    }
    return result;
}

TriangleMesh OrvelToolsGeometry::sortIndexAndVert(std::span<const int> oriIndex,
                                                  std::span<const glm::vec3> oriVert) {
    TriangleMesh mesh;
    std::unordered_map<int, int> local;
    mesh.triangles.reserve(oriIndex.size());
    for (int index : oriIndex) {
        auto [it, added] = local.try_emplace(index, static_cast<int>(mesh.vertices.size()));
        if (added) {
            // Checking on first sight is enough, because a repeated index has already passed. The
            // test must come before the vertex is read, since a span does not check its bounds.
            if (index < 0 || static_cast<std::size_t>(index) >= oriVert.size())
                throw std::out_of_range("sortIndexAndVert: index " + std::to_string(index) +
                                        " past the vertices");
            mesh.vertices.push_back(oriVert[static_cast<std::size_t>(index)]);
        }
        mesh.triangles.push_back(it->second);
    }
    return mesh;
}

void OrvelToolsGeometry::CommPolygon(std::span<const glm::vec3> vec, std::span<const int> tri,
                                     std::vector<glm::vec3>& newPs, std::vector<int>& newTs) {
    // The output is emptied before the input is read, so vec must not view newPs; in the same way
    // tri must not view newTs.
    newPs.clear();
    std::vector<int> welded(vec.size());
    for (std::size_t k = 0; k < vec.size(); ++k) {
        // Compares with the points kept so far, and the first match wins. Closeness does not
        // chain: with points at 0, 0.000008 and 0.000016 on one axis, the second joins the first
        // but the third is kept. The search is linear, so the cost grows with the square of the
        // number of points.
        auto same = std::find_if(newPs.begin(), newPs.end(), [&](const glm::vec3& p) {
            const glm::vec3 d = p - vec[k];
            return glm::dot(d, d) < kVectorEpsilonSqr;
        });
        if (same == newPs.end()) {
            welded[k] = static_cast<int>(newPs.size());
            newPs.push_back(vec[k]);
        } else {
            welded[k] = static_cast<int>(same - newPs.begin());
        }
    }
    newTs.clear();
    newTs.reserve(tri.size());
    for (int index : tri) {
        if (index < 0 || static_cast<std::size_t>(index) >= vec.size())
            throw std::out_of_range("CommPolygon: index " + std::to_string(index) + " past the positions");
        // Positions A, B, A weld to 0, 1, 0, so the indices 0, 1, 2 become 0, 1, 0. Triangles that
        // collapse this way stay in the list, and newTs ends up as long as tri.
        newTs.push_back(welded[static_cast<std::size_t>(index)]);
    }
}

}  // namespace quell
