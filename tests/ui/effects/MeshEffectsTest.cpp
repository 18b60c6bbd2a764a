#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/scene/RectTransform.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Material.h"
#include "engine/ui/VertexHelper.h"
#include "ui/effects/OutlineEx.h"
#include "ui/effects/UGUIGradient.h"
#include "ui/effects/UGUIOutline.h"
#include "ui/effects/UGUIShadow.h"

namespace quell {
namespace {

using engine::Color32;
using engine::UIVertex;

// A quad from (x0, y0) to (x1, y1) with texture box (u0, v0)-(u1, v1), as an image builds it.
engine::VertexHelper Quad(glm::vec2 lo = {0, 0}, glm::vec2 hi = {10, 20}, glm::vec2 uvLo = {0, 0},
                          glm::vec2 uvHi = {1, 1}, Color32 color = {255, 255, 255, 255}) {
    engine::VertexHelper vh;
    vh.AddUIVertexQuad({UIVertex::Simple({lo.x, lo.y, 0}, color, {uvLo.x, uvLo.y, 0, 0}),
                        UIVertex::Simple({lo.x, hi.y, 0}, color, {uvLo.x, uvHi.y, 0, 0}),
                        UIVertex::Simple({hi.x, hi.y, 0}, color, {uvHi.x, uvHi.y, 0, 0}),
                        UIVertex::Simple({hi.x, lo.y, 0}, color, {uvHi.x, uvLo.y, 0, 0})});
    return vh;
}

std::vector<UIVertex> Stream(const engine::VertexHelper& vh) {
    std::vector<UIVertex> out;
    vh.GetUIVertexStream(out);
    return out;
}

class MeshEffectsTest : public ::testing::Test {
protected:
    engine::Scene scene;
    engine::GameObject* canvasObject = [this] {
        engine::GameObject* obj = scene.CreateObject("Canvas", nullptr, true);
        obj->AddComponent<engine::Canvas>();
        return obj;
    }();
    engine::GameObject* object = scene.CreateObject("Graphic", canvasObject, true);
    engine::Image* image = [this] {
        object->rectTransform()->SetSizeDelta({10, 20});
        return object->AddComponent<engine::Image>();
    }();
};

TEST_F(MeshEffectsTest, AShadowIsDrawnFirstAndTheSourceFollows) {
    auto* shadow = object->AddComponent<UGUIShadow>();
    engine::VertexHelper vh = Quad();
    const std::vector<UIVertex> source = Stream(vh);
    shadow->ModifyMesh(vh);
    const std::vector<UIVertex> out = Stream(vh);
    ASSERT_EQ(out.size(), 12u);
    for (std::size_t i = 0; i < 6; ++i) {
        EXPECT_EQ(out[i].position, source[i].position + glm::vec3(1, -1, 0)) << i;
        EXPECT_EQ(out[i].color, (Color32{0, 0, 0, 128})) << i;
        EXPECT_EQ(out[i].uv0, source[i].uv0) << i;
        EXPECT_EQ(out[i + 6].position, source[i].position) << i;
        EXPECT_EQ(out[i + 6].color, source[i].color) << i;
    }

    // The graphic's own rebuild goes through it too.
    EXPECT_EQ(image->GetMesh().vertices.size(), 12u);
    shadow->SetEnabled(false);
    EXPECT_EQ(image->GetMesh().vertices.size(), 4u);
}

TEST_F(MeshEffectsTest, ShadowAlphaFollowsTheGraphicsAlphaWhenAsked) {
    struct Case {
        bool useGraphicAlpha;
        std::uint8_t vertexAlpha, expected;
    };
    for (const Case& c :
         std::vector<Case>{{true, 255, 128}, {true, 0, 0}, {true, 128, 64}, {false, 0, 128}}) {
        auto* shadow = object->AddComponent<UGUIShadow>();
        shadow->useGraphicAlpha = c.useGraphicAlpha;
        std::vector<UIVertex> verts = Stream(Quad({0, 0}, {1, 1}, {0, 0}, {1, 1}, {9, 9, 9, c.vertexAlpha}));
        shadow->ApplyShadowZeroAlloc(verts, {10, 20, 30, 128}, 0, 6, 3, 4);
        EXPECT_EQ(verts[0].color, (Color32{10, 20, 30, c.expected}))
            << c.useGraphicAlpha << " " << +c.vertexAlpha;
        EXPECT_EQ(verts[6].color.a, c.vertexAlpha);
        scene.DestroyImmediate(shadow);
    }
}

TEST_F(MeshEffectsTest, EffectDistanceIsClampedAndOnlyAChangeRebuilds) {
    auto* shadow = object->AddComponent<UGUIShadow>();
    image->GetMesh();
    ASSERT_FALSE(image->verticesDirty());
    shadow->SetEffectDistance({700, -900});
    EXPECT_EQ(shadow->EffectDistance(), glm::vec2(600, -600));
    EXPECT_TRUE(image->verticesDirty());
    image->GetMesh();
    shadow->SetEffectDistance({600, -600});
    shadow->SetEffectDistance({800, -601});
    EXPECT_FALSE(image->verticesDirty());
    shadow->SetEffectColor(engine::Color::White());
    EXPECT_TRUE(image->verticesDirty());
    image->GetMesh();
    shadow->SetUseGraphicAlpha(false);
    EXPECT_TRUE(image->verticesDirty());
}

TEST_F(MeshEffectsTest, OutlineCopiesFollowTheirFlagsInOrder) {
    const glm::vec2 d{1, -1};
    const std::vector<glm::vec2> diagonals = {{d.x, d.y}, {d.x, -d.y}, {-d.x, d.y}, {-d.x, -d.y}};
    const std::vector<glm::vec2> axes = {{0, -d.y}, {0, d.y}, {-d.x, 0}, {d.x, 0}};
    struct Case {
        bool diagonal, highQuality;
        std::vector<glm::vec2> offsets;
    };
    std::vector<glm::vec2> all = diagonals;
    all.insert(all.end(), axes.begin(), axes.end());
    const std::vector<Case> cases = {
        {true, false, diagonals}, {true, true, all}, {false, true, all}, {false, false, axes}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.diagonal) + std::to_string(c.highQuality));
        auto* outline = object->AddComponent<UGUIOutline>();
        outline->diagonal = c.diagonal;
        outline->highQualityOutline = c.highQuality;
        engine::VertexHelper vh = Quad();
        const std::vector<UIVertex> source = Stream(vh);
        outline->ModifyMesh(vh);
        const std::vector<UIVertex> out = Stream(vh);
        ASSERT_EQ(out.size(), 6 * (c.offsets.size() + 1));
        for (std::size_t block = 0; block < c.offsets.size(); ++block) {
            for (std::size_t i = 0; i < 6; ++i) {
                const UIVertex& v = out[block * 6 + i];
                EXPECT_EQ(glm::vec2(v.position), glm::vec2(source[i].position) + c.offsets[block]) << block;
                EXPECT_EQ(v.color, (Color32{0, 0, 0, 128}));
            }
        }
        for (std::size_t i = 0; i < 6; ++i) EXPECT_EQ(out[out.size() - 6 + i].position, source[i].position);
        scene.DestroyImmediate(outline);
    }
}

TEST_F(MeshEffectsTest, InactiveEffectsLeaveTheMeshAlone) {
    auto* shadow = object->AddComponent<UGUIShadow>();
    auto* outline = object->AddComponent<UGUIOutline>();
    auto* gradient = object->AddComponent<UGUIGradient>();
    object->SetActive(false);
    engine::VertexHelper vh = Quad();
    shadow->ModifyMesh(vh);
    outline->ModifyMesh(vh);
    gradient->ModifyMesh(vh);
    EXPECT_EQ(vh.currentVertCount(), 4);
    EXPECT_EQ(Stream(vh)[0].color, (Color32{255, 255, 255, 255}));
}

TEST_F(MeshEffectsTest, AGradientReplacesColoursByHeight) {
    auto* gradient = object->AddComponent<UGUIGradient>();
    gradient->bottomColor = {200, 0, 100, 255};
    gradient->topColor = {0, 200, 100, 55};
    std::vector<UIVertex> verts;
    for (float y : {50.0f, 0.0f, 100.0f, 25.0f, 75.0f, 100.0f})
        verts.push_back(UIVertex::Simple({0, y, 0}, {1, 2, 3, 4}));
    gradient->ApplyGradient(verts, 0, 6);
    EXPECT_EQ(verts[0].color, (Color32{100, 100, 100, 155}));
    EXPECT_EQ(verts[1].color, gradient->bottomColor);
    EXPECT_EQ(verts[2].color, gradient->topColor);
    EXPECT_EQ(verts[3].color, (Color32{150, 50, 100, 205}));
    EXPECT_EQ(verts[4].color, (Color32{50, 150, 100, 105}));

    // Through the builder: an image quad from y = 0 to 20.
    engine::VertexHelper vh = Quad();
    gradient->ModifyMesh(vh);
    for (const UIVertex& v : Stream(vh))
        EXPECT_EQ(v.color, v.position.y > 0 ? gradient->topColor : gradient->bottomColor);

    // A flat mesh has no height to spread over.
    std::vector<UIVertex> flat(3, UIVertex::Simple({0, 5, 0}, {1, 2, 3, 4}));
    gradient->ApplyGradient(flat, 0, 3);
    EXPECT_EQ(flat[2].color, gradient->bottomColor);
}

TEST_F(MeshEffectsTest, OutlineExGrowsQuadsAndPacksItsSettings) {
    auto* outline = object->AddComponent<OutlineEx>();
    ASSERT_NE(image->material(), nullptr);
    EXPECT_EQ(image->material()->shader().name(), "Custom/UI/OutlineEx");
    const unsigned channels = canvasObject->GetComponent<engine::Canvas>()->additionalShaderChannels();
    EXPECT_EQ(channels, engine::kChannelTexCoord1 | engine::kChannelTexCoord2 | engine::kChannelTexCoord3 |
                            engine::kChannelNormal | engine::kChannelTangent);

    outline->OutlineWidth = 2;
    outline->OutlineColor = {0.1f, 0.2f, 0.3f, 0.4f};
    engine::VertexHelper vh = Quad({0, 0}, {10, 20}, {0.1f, 0.2f}, {0.3f, 0.6f});
    const std::vector<UIVertex> source = Stream(vh);
    outline->ModifyMesh(vh);
    const std::vector<UIVertex> out = Stream(vh);
    ASSERT_EQ(out.size(), 6u);
    // 2 units are 0.04 of texture on both axes of this quad.
    for (std::size_t i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        const glm::vec2 outward(source[i].position.x > 5 ? 1 : -1, source[i].position.y > 10 ? 1 : -1);
        EXPECT_EQ(glm::vec2(out[i].position), glm::vec2(source[i].position) + outward * 2.0f);
        EXPECT_NEAR(out[i].uv0.x, source[i].uv0.x + outward.x * 0.04f, 1e-6f);
        EXPECT_NEAR(out[i].uv0.y, source[i].uv0.y + outward.y * 0.04f, 1e-6f);
        EXPECT_EQ(out[i].uv0.z, 0.0f);
        EXPECT_NEAR(out[i].uv1.x, 0.1f, 1e-6f);
        EXPECT_NEAR(out[i].uv1.y, 0.2f, 1e-6f);
        EXPECT_NEAR(out[i].uv2.x, 0.3f, 1e-6f);
        EXPECT_NEAR(out[i].uv2.y, 0.6f, 1e-6f);
        EXPECT_EQ(out[i].uv3, glm::vec4(0.1f, 0.2f, 0, 0));
        EXPECT_EQ(out[i].tangent, glm::vec4(0, 0, 0.3f, 0.4f));
        EXPECT_EQ(out[i].normal, glm::vec3(0, 0, 2));
        EXPECT_EQ(out[i].color, source[i].color);
    }
}

TEST_F(MeshEffectsTest, OutlineExLeavesARemainderAndSurvivesDegenerateTriangles) {
    auto* outline = object->AddComponent<OutlineEx>();
    outline->OutlineWidth = 1;
    std::vector<UIVertex> verts(5, UIVertex::Simple({3, 3, 0}, {1, 2, 3, 4}, {0.5f, 0.5f, 0, 0}));
    outline->ProcessVertices(verts);
    EXPECT_EQ(verts[0].position, glm::vec3(2, 2, 0));
    EXPECT_EQ(glm::vec2(verts[0].uv0), glm::vec2(0.5f, 0.5f));  // no NaN from the zero-length edges
    EXPECT_EQ(verts[3].position, glm::vec3(3, 3, 0));
    EXPECT_EQ(verts[4].normal, glm::vec3(0, 0, -1));
}

TEST_F(MeshEffectsTest, OutlineExKeepsAnOutlineMaterialItAlreadyHas) {
    auto own = engine::Material::Create("Custom/UI/OutlineEx");
    image->SetMaterial(own);
    object->AddComponent<OutlineEx>();
    EXPECT_EQ(image->material(), own);
}

}  // namespace
}  // namespace quell
