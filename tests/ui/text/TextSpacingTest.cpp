/*
 * Checks how TextSpacing cuts a text into lines of vertex indices and how far it then shifts each
 * character's quad. Meshes are compared before and after the component is added, so font metrics
 * drop out of the result; a graphic without a Text has to come through unchanged.
 */
#include <gtest/gtest.h>

#include <vector>

#include "core/log/LogAgent.h"
#include "core/log/QLog.h"
#include "engine/resources/Resources.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "tests/support/CapturedLog.h"
#include "ui/text/TextSpacing.h"

namespace quell {
namespace {

// Marking the vertices dirty first makes GetMesh build again with the components as they now
// stand. Each quad takes four vertices and is represented by its first; the q + 3 test skips an
// incomplete quad and copes with an empty mesh.
std::vector<float> QuadLeftEdges(engine::Graphic& g) {
    g.SetVerticesDirty();
    const auto& vertices = g.GetMesh().vertices;
    std::vector<float> x;
    for (std::size_t q = 0; q + 3 < vertices.size(); q += 4) x.push_back(vertices[q].position.x);
    return x;
}

TEST(TextSpacingLines, EachLineCountsItsLineFeedButTheLast) {
    // A character counts for six: AB and its line feed fill 0 to 17, and CD takes the 12 from 18
    // on. A text of a single line counts one character more than it has, so ABC gives 24.
    const std::vector<Line> one = TextSpacing::SplitLines("ABC");
    ASSERT_EQ(one.size(), 1u);
    EXPECT_EQ(one[0].StartVertexIndex(), 0);
    EXPECT_EQ(one[0].VertexCount(), 6 * 4);
    const std::vector<Line> two = TextSpacing::SplitLines("AB\nCD");
    ASSERT_EQ(two.size(), 2u);
    EXPECT_EQ(two[0].EndVertexIndex(), 17);
    EXPECT_EQ(two[1].StartVertexIndex(), 18);
    EXPECT_EQ(two[1].VertexCount(), 12);
    EXPECT_EQ(TextSpacing::SplitLines("é\nx")[0].VertexCount(), 12) << "characters, not bytes";
}

class TextSpacingTest : public ::testing::Test {
protected:
    TextSpacingTest() {
        canvas = scene.CreateObject("Canvas", nullptr, true);
        canvas->AddComponent<engine::Canvas>();
    }
    engine::GameObject* Node(const char* name) {
        engine::GameObject* go = scene.CreateObject(name, canvas, true);
        go->rectTransform()->SetSizeDelta({400, 200});
        return go;
    }

    engine::Scene scene;
    engine::GameObject* canvas = nullptr;
};

TEST_F(TextSpacingTest, MovesTheKthCharacterOfEveryLineByKSpacings) {
    ASSERT_TRUE(engine::Resources::LoadFont("")) << "no default font: scripts/setup installs it";
    engine::GameObject* go = Node("Label");
    auto* text = go->AddComponent<engine::Text>();
    text->SetFontSize(40);
    text->SetText("AB\nCD");
    const std::vector<float> before = QuadLeftEdges(*text);
    ASSERT_EQ(before.size(), 5u) << "one quad per character, the line feed included";
    go->AddComponent<TextSpacing>()->SetTextSpacing(2.0f);
    const std::vector<float> after = QuadLeftEdges(*text);
    ASSERT_EQ(after.size(), 5u);
    // The count restarts after the line feed, so with a spacing of 2 the third character, the feed
    // itself, moves by 4 and C by 0.
    const float moved[] = {0, 2, 4, 0, 2};  // A B \n C D
    for (std::size_t i = 0; i < 5; ++i) EXPECT_FLOAT_EQ(after[i] - before[i], moved[i]) << "quad " << i;

    go->GetComponent<TextSpacing>()->SetEnabled(false);
    EXPECT_EQ(QuadLeftEdges(*text), before) << "switched off, it leaves the mesh alone";
}

TEST_F(TextSpacingTest, WithoutALabelItLogsAndLeavesTheMesh) {
    LogAgent::Release();
    QLog::Init("-1", "Error", "-1");
    testing::CapturedLog log;
    engine::GameObject* go = Node("Picture");
    auto* image = go->AddComponent<engine::Image>();
    const std::vector<float> before = QuadLeftEdges(*image);
    go->AddComponent<TextSpacing>();
    EXPECT_EQ(QuadLeftEdges(*image), before);
    EXPECT_GE(log.Count(engine::LogLevel::Error, "Missing Text component"), 1);
    LogAgent::Release();
}

}  // namespace
}  // namespace quell
