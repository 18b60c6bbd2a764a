/*
 * Checks plane and space geometry: segment crossings, sides of a line, lines and rays against a
 * triangle, small vector helpers, and the rebuilding of triangle meshes. The intersection tests
 * compare the returned flag as well as the output parameters, including what these hold after a
 * miss. The mesh tests go from renumbering vertices, through splitting a navigation mesh by area
 * and into chunks, to welding equal positions; the split is also followed through a captured log.
 */
#include "core/tools/OrvelToolsGeometry.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/CapturedLog.h"

namespace quell {
namespace {

using G = OrvelToolsGeometry;
using LI = OrvelToolsGeometry::LineIntersection;
using glm::vec2;
using glm::vec3;

TEST(OrvelToolsGeometry, PlanesPickTwoCoordinates) {
    const vec3 p(1, 2, 3);
    EXPECT_EQ(G::Vec3toVec2(p), vec2(1, 3));
    EXPECT_EQ(G::Vec3toVec2(p, G::Plane::xy), vec2(1, 2));
    EXPECT_EQ(G::Vec3toVec2(p, G::Plane::yz), vec2(2, 3));
    EXPECT_EQ(G::Vec3toVec2(p, G::Plane::in3D), vec2(1, 3));
    const G::Line line(vec3(1, 2, 3), vec3(4, 5, 6), 7);
    EXPECT_EQ(line.Start, vec2(1, 3));
    EXPECT_EQ(line.End, vec2(4, 6));
    EXPECT_EQ(line.StartIndex, 7);
    EXPECT_EQ(line.EndIndex, -1);
}

TEST(OrvelToolsGeometry, SegmentIntersectionPoints) {
    struct Case {
        vec2 a0, a1, b0, b1;
        bool meets;
        vec2 at;
    };
    const std::vector<Case> cases = {
        {{0, 0}, {2, 2}, {0, 2}, {2, 0}, true, {1, 1}},
        {{0, 0}, {1, 1}, {2, 2}, {3, 3}, false, {0, 0}},  // boxes apart
        {{0, 0}, {0, 2}, {0, 1}, {0, 3}, false, {0, 0}},  // two vertical segments
        {{0, 0}, {2, 0}, {1, -1}, {1, 1}, true, {1, 0}},  // b vertical
        {{1, -1}, {1, 1}, {0, 0}, {2, 0}, true, {1, 0}},  // a vertical
        {{0, 0}, {2, 1}, {0, 1}, {2, 2}, false, {0, 0}},  // parallel
        {{0, 0}, {4, 4}, {3, 0}, {3, 1}, false, {0, 0}},  // the lines meet beyond b
    };
    for (const Case& c : cases) {
        // The output starts away from zero, so the rows without a meeting point prove that it is
        // reset to (0, 0) and not left untouched.
        vec2 at(9, 9);
        EXPECT_EQ(G::GetLineIntersection(c.a0, c.a1, c.b0, c.b1, at), c.meets) << c.a0.x << "," << c.a0.y;
        EXPECT_EQ(at, c.at);
    }
    vec2 at;
    EXPECT_TRUE(G::GetLineIntersection(G::Line(vec2(0, 0), vec2(2, 2)), G::Line(vec2(0, 2), vec2(2, 0)), at));
    EXPECT_EQ(at, vec2(1, 1));
}

TEST(OrvelToolsGeometry, SegmentClassification) {
    struct Case {
        vec2 a0, a1, b0, b1;
        LI expected;
    };
    // Here collinear overlap has its own answer: the third pair shares the stretch from (1, 1) to
    // (2, 2). A touching end, shared or resting on the other segment, counts as a single point and
    // not as an intersection.
    const std::vector<Case> cases = {
        {{0, 0}, {2, 2}, {0, 2}, {2, 0}, LI::Intersection},
        {{0, 0}, {1, 1}, {1, 1}, {2, 0}, LI::SinglePointOnLine},
        {{0, 0}, {2, 2}, {1, 1}, {3, 3}, LI::LineOnLine},
        {{0, 0}, {2, 2}, {0, 1}, {2, 3}, LI::UnIntersection},  // parallel, boxes overlap
        {{0, 0}, {1, 0}, {5, 5}, {6, 6}, LI::UnIntersection},
        {{0, 0}, {2, 0}, {1, 0}, {1, 2}, LI::SinglePointOnLine},  // b starts on a
        {{0, 0}, {4, 0}, {1, 1}, {2, 2}, LI::UnIntersection},     // same side
    };
    for (const Case& c : cases) EXPECT_EQ(G::CheckLineIntersection(c.a0, c.a1, c.b0, c.b1), c.expected);
}

TEST(OrvelToolsGeometry, SidesAndBoxes) {
    // The three points turn counter-clockwise with y pointing up, which is Outer; a clockwise turn
    // is Inner, and points on one line are InLine even when the last lies far beyond the first
    // two.
    EXPECT_EQ(G::getSide({0, 0}, {1, 0}, {0, 1}), G::OnLineSide::Outer);
    EXPECT_EQ(G::getSide({0, 0}, {1, 0}, {0, -1}), G::OnLineSide::Inner);
    EXPECT_EQ(G::getSide({0, 0}, {1, 0}, {5, 0}), G::OnLineSide::InLine);
    EXPECT_TRUE(G::IsInsideLine({2, 2}, {0, 0}, 1, 2));
    EXPECT_TRUE(G::IsInsideLine({0, 0}, {2, 2}, 2, 0));  // a box test: not on the segment itself
    EXPECT_FALSE(G::IsInsideLine({0, 0}, {2, 2}, 3, 1));

    // A square from (0, 0) to (10, 10) and a ray from inside it to the right.
    const std::vector<G::Line> sides = {G::Line(vec2(0, 0), vec2(0, 10)), G::Line(vec2(0, 10), vec2(10, 10)),
                                        G::Line(vec2(10, 10), vec2(10, 0)), G::Line(vec2(10, 0), vec2(0, 0))};
    EXPECT_EQ(G::GetBoxPointIntersection(sides, G::Line(vec2(5, 5), vec2(20, 5))), vec2(10, 5));
    // This one starts outside and crosses the square at x = 0 and x = 10; the answer is the
    // crossing nearer to the start, which also lies on the first side listed.
    EXPECT_EQ(G::GetBoxPointIntersection(sides, G::Line(vec2(-5, 5), vec2(20, 5))), vec2(0, 5));
    EXPECT_EQ(G::GetBoxPointIntersection(sides, G::Line(vec2(20, 20), vec2(30, 30))), vec2(0, 0));
}

TEST(OrvelToolsGeometry, LinesAndRaysAgainstTriangles) {
    // The triangle lies in the plane y = 0 and covers x and z from 0 up to x + z = 4, so x = z = 1
    // is inside and x = z = 5 outside.
    const vec3 v0(0, 0, 0), v1(0, 0, 4), v2(4, 0, 0);
    vec3 r;
    EXPECT_TRUE(G::LineIntersectTriangle({1, 5, 1}, {1, 4, 1}, v0, v1, v2, r));  // stops short, still true
    EXPECT_NEAR(r.x, 1, 1e-5f);
    EXPECT_NEAR(r.y, 0, 1e-5f);
    EXPECT_NEAR(r.z, 1, 1e-5f);
    EXPECT_FALSE(G::LineIntersectTriangle({5, 5, 5}, {5, -5, 5}, v0, v1, v2, r));
    // The output holds the point where the line meets the plane even though that point is outside
    // the triangle.
    EXPECT_NEAR(r.x, 5, 1e-5f);

    float t = 0, u = 0, v = 0;
    EXPECT_TRUE(G::RayIntersectTriangle({1, 2, 1}, {0, -1, 0}, v0, v1, v2, t, u, v));
    EXPECT_NEAR(t, 2, 1e-5f);
    // u and v are shares of the edges v0 to v1 and v0 to v2: the hit at (1, 0, 1) lies a quarter
    // of the way along each edge of length 4.
    EXPECT_NEAR(u, 0.25f, 1e-5f);
    EXPECT_NEAR(v, 0.25f, 1e-5f);
    EXPECT_TRUE(G::RayIntersectTriangle({1, -2, 1}, {0, 1, 0}, v0, v1, v2, t, u, v));  // the back face
    EXPECT_NEAR(t, 2, 1e-5f);
    EXPECT_FALSE(G::RayIntersectTriangle({-1, 0, 1}, {1, 0, 0}, v0, v1, v2, t, u, v));  // in the plane
    // t still held 2 from the hit before, so a miss has to write 0.
    EXPECT_EQ(t, 0);
    EXPECT_FALSE(G::RayIntersectTriangle({5, 2, 5}, {0, -1, 0}, v0, v1, v2, t, u, v));
    EXPECT_EQ(t, 0);
}

TEST(OrvelToolsGeometry, VectorHelpers) {
    EXPECT_TRUE(G::V3Equal({1, 2, 3}, {1, 2, 3.0000005f}));
    EXPECT_FALSE(G::V3Equal({1, 2, 3}, {1, 2, 3.00001f}));
    EXPECT_TRUE(G::V2Equal({1, 2}, {1.0000005f, 2}));
    EXPECT_FALSE(G::V2Equal({1, 2}, {1, 2.1f}));
    EXPECT_EQ(G::VecMulti({1, 2, 3}, {4, 5, 6}), vec3(4, 10, 18));
    EXPECT_FLOAT_EQ(G::V3SortFactor({1, 2, 2}), 9);
    EXPECT_FLOAT_EQ(G::V3toV2Dot({1, 100, 2}, {3, 100, 4}), 11);
    EXPECT_FLOAT_EQ(G::V3toV2SqrMagnitude({3, 100, 4}), 25);
    EXPECT_FLOAT_EQ(G::V3toV2Magnitude({3, 100, 4}), 5);
    EXPECT_FLOAT_EQ(G::V3toV2Distance({1, 0, 1}, {4, 9, 5}), 5);
    EXPECT_FLOAT_EQ(G::DisPoint2LineSqr({1, 3, 0}, {0, 0, 0}, {5, 0, 0}), 9);
    EXPECT_FLOAT_EQ(G::DisPoint2LineSqr({9, 3, 4}, {0, 0, 0}, {5, 0, 0}), 25);  // the line, not the segment
    // With both ends equal there is no direction to project on, and the result is the squared
    // distance to that point: 1 + 4 + 4.
    EXPECT_FLOAT_EQ(G::DisPoint2LineSqr({1, 2, 2}, {0, 0, 0}, {0, 0, 0}), 9);
}

TEST(OrvelToolsGeometry, SortIndexAndVertKeepsFirstReferences) {
    const std::vector<vec3> verts = {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}};
    const std::vector<int> indices = {3, 1, 2, 2, 1, 0};
    // Vertices are renumbered by first use: 3, 1, 2, 0 become 0, 1, 2, 3, so the index list turns
    // into 0, 1, 2, 2, 1, 3.
    const TriangleMesh mesh = G::sortIndexAndVert(indices, verts);
    EXPECT_EQ(mesh.vertices, (std::vector<vec3>{{3, 0, 0}, {1, 0, 0}, {2, 0, 0}, {0, 0, 0}}));
    EXPECT_EQ(mesh.triangles, (std::vector<int>{0, 1, 2, 2, 1, 3}));
    const std::vector<int> bad = {0, 1, 9};
    EXPECT_THROW(G::sortIndexAndVert(bad, verts), std::out_of_range);
}

TEST(OrvelToolsGeometry, MeshesByAreaGroupAndChunkTheirTriangles) {
    // Two triangles of area 2 around one of area 1, sharing vertices.
    NavMeshTriangulation nav;
    nav.vertices = {{0, 0, 0}, {1, 0, 0}, {0, 0, 1}, {1, 0, 1}, {2, 0, 0}};
    nav.indices = {0, 1, 2, 1, 3, 2, 1, 4, 3};
    nav.areas = {2, 1, 2};
    testing::CapturedLog log;
    auto byArea = G::GetMeshsByArea(nav);
    EXPECT_EQ(log.lines.front().second, "True");
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "True"), 1);
    ASSERT_EQ(byArea.size(), 2u);
    EXPECT_EQ(byArea.begin()->first, 2);  // in order of first appearance
    // Area 2 joins the first and last triangles, whose source indices 0, 1, 2, 1, 4, 3 are
    // renumbered by first use; vertex 1 is shared and stored once.
    const TriangleMesh& two = byArea[2].at(0);
    EXPECT_EQ(two.vertices, (std::vector<vec3>{{0, 0, 0}, {1, 0, 0}, {0, 0, 1}, {2, 0, 0}, {1, 0, 1}}));
    EXPECT_EQ(two.triangles, (std::vector<int>{0, 1, 2, 1, 3, 4}));
    ASSERT_EQ(byArea[1].size(), 1u);
    EXPECT_EQ(byArea[1][0].vertices, (std::vector<vec3>{{1, 0, 0}, {1, 0, 1}, {0, 0, 1}}));
    EXPECT_EQ(byArea[1][0].triangles, (std::vector<int>{0, 1, 2}));

    // One area, more indices than a chunk holds: 63000 indices, then the rest.
    NavMeshTriangulation big;
    // 21001 separate triangles give 63003 indices, three more than a chunk takes.
    for (int i = 0; i < 21001; ++i) {
        const auto f = static_cast<float>(i);
        big.vertices.insert(big.vertices.end(), {{f, 0, 0}, {f, 0, 1}, {f, 1, 0}});
        big.indices.insert(big.indices.end(), {3 * i, 3 * i + 1, 3 * i + 2});
        big.areas.push_back(0);
    }
    log.lines.clear();
    auto single = G::GetMeshsByArea(big);
    EXPECT_EQ(log.lines.front().second, "False");
    ASSERT_EQ(single.size(), 1u);
    ASSERT_EQ(single[0].size(), 2u);
    EXPECT_EQ(single[0][0].triangles.size(), 63000u);
    EXPECT_EQ(single[0][0].vertices.size(), 63000u);
    // Each chunk numbers its vertices from 0 again, so source indices 63000 to 63002 become 0 to
    // 2.
    EXPECT_EQ(single[0][1].triangles, (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(single[0][1].vertices.front(), vec3(21000, 0, 0));
    int timerLines = 0;
    for (const auto& [level, line] : log.lines)
        if (line.find(",重分配局部顶点索引:") != std::string::npos) ++timerLines;
    EXPECT_EQ(timerLines, 2);
    EXPECT_TRUE(log.lines.back().second.starts_with("只有1个area的情况:"));
}

TEST(OrvelToolsGeometry, CommPolygonWeldsEveryPosition) {
    const std::vector<vec3> vec = {{0, 0, 0}, {1, 0, 0}, {0, 0, 0}, {1, 0, 0.000001f}, {2, 0, 0}};
    const std::vector<int> tri = {0, 1, 4, 2, 3, 4};
    std::vector<vec3> newPs;
    std::vector<int> newTs;
    // Position 2 repeats 0, and 3 lies 0.000001 from 1; both merge into the earlier one, whose
    // exact value is kept.
    G::CommPolygon(vec, tri, newPs, newTs);
    EXPECT_EQ(newPs, (std::vector<vec3>{{0, 0, 0}, {1, 0, 0}, {2, 0, 0}}));  // the last position is kept
    EXPECT_EQ(newTs, (std::vector<int>{0, 1, 2, 0, 1, 2}));

    // The outputs still hold the earlier result, so empty input has to clear them.
    G::CommPolygon({}, {}, newPs, newTs);
    EXPECT_TRUE(newPs.empty());
    EXPECT_TRUE(newTs.empty());
    const std::vector<int> bad = {5};
    EXPECT_THROW(G::CommPolygon(vec, bad, newPs, newTs), std::out_of_range);
}

}  // namespace
}  // namespace quell
