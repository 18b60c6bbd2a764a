/*
 * Checks the geometry an Image builds for its simple, sliced and filled types. Each test changes
 * properties on one image in a canvas and then calls GetMesh, which rebuilds the mesh if something
 * changed and otherwise reuses it. The results are judged by vertex counts, covered area and the
 * extreme positions of vertices. A mesh effect that counts its calls shows when a rebuild really
 * took place.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <vector>

#include "engine/resources/Sprite.h"
#include "engine/resources/Texture.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Scene.h"
#include "engine/ui/BaseMeshEffect.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"

namespace engine {
namespace {

// Twice the mesh, the copy shifted: enough to see that modifiers run on every rebuild.
class DoubleMesh : public BaseMeshEffect {
public:
    int calls = 0;
    void ModifyMesh(VertexHelper& vh) override {
        ++calls;
        std::vector<UIVertex> stream;
        // The stream has three vertices for each triangle instead of shared ones, so a quad of
        // four vertices comes out as six.
        vh.GetUIVertexStream(stream);
        std::vector<UIVertex> copy = stream;
        for (UIVertex& v : copy) v.position.x += 5;
        // The helper still holds the original mesh; without clearing it, the two streams would be
        // added on top of it.
        vh.Clear();
        vh.AddUIVertexTriangleStream(copy);
        vh.AddUIVertexTriangleStream(stream);
    }
};

class ImageMeshTest : public ::testing::Test {
protected:
    // The image is 200 x 100 around a central pivot, so x runs from -100 to 100. Both sprites
    // share one texture, but only one has borders, 16 on each side.
    void SetUp() override {
        GameObject* root = scene.CreateObject("Canvas", nullptr, true);
        root->AddComponent<Canvas>();
        GameObject* obj = scene.CreateObject("Image", root, true);
        obj->rectTransform()->SetSizeDelta({200, 100});
        image = obj->AddComponent<Image>();
        auto texture = Texture::Create(64, 64, Color::White(), "white");
        SpriteSettings settings;
        settings.border = {16, 16, 16, 16};
        bordered = Sprite::Create("bordered", texture, {}, settings);
        plain = Sprite::Create("plain", texture, Rect(0, 0, 64, 32));
    }

    // The area the mesh's triangles cover, in rect units.
    float MeshArea() {
        const UIMesh& mesh = image->GetMesh();
        float area = 0;
        // Writing the bound as i + 2 avoids unsigned underflow when the mesh is empty, in which
        // case the area is 0.
        for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
            glm::vec3 a = mesh.vertices[mesh.indices[i]].position,
                      b = mesh.vertices[mesh.indices[i + 1]].position,
                      c = mesh.vertices[mesh.indices[i + 2]].position;
            // Half the cross product of two edges gives the area. The absolute value makes winding
            // irrelevant, but it also means overlapping triangles are counted twice.
            area += std::fabs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) * 0.5f;
        }
        return area;
    }

    Scene scene;
    Image* image = nullptr;
    std::shared_ptr<Sprite> bordered, plain;
};

TEST_F(ImageMeshTest, VertexCountsPerTypeAndFill) {
    struct Case {
        const char* name;
        Image::Type type;
        bool border;
        bool fillCenter;
        Image::FillMethod method;
        float amount;
        // Each quad has four vertices of its own. Nine slices give 36, and leaving out the centre
        // gives 32. A radial fill uses one quad for each quadrant it reaches: 30% enters a second
        // quadrant and gives 8, while 80% enters all four and gives 16.
        int vertices;
        // A negative value skips the area check. The hollow case loses its centre of 200 - 32 =
        // 168 by 100 - 32 = 68, leaving 20000 - 11424 = 8576. Where a radial sweep stops inside a
        // quadrant, area need not be proportional to the fill amount.
        float areaFraction;  // of the 200 x 100 rect
    };
    const Case cases[] = {
        {"simple", Image::Type::Simple, false, true, Image::FillMethod::Horizontal, 1, 4, 1},
        {"sliced", Image::Type::Sliced, true, true, Image::FillMethod::Horizontal, 1, 36, 1},
        {"sliced hollow", Image::Type::Sliced, true, false, Image::FillMethod::Horizontal, 1, 32,
         1 - 168.0f * 68 / 20000},
        {"sliced without border", Image::Type::Sliced, false, true, Image::FillMethod::Horizontal, 1, 4, 1},
        {"horizontal half", Image::Type::Filled, false, true, Image::FillMethod::Horizontal, 0.5f, 4, 0.5f},
        {"vertical quarter", Image::Type::Filled, false, true, Image::FillMethod::Vertical, 0.25f, 4, 0.25f},
        {"empty", Image::Type::Filled, false, true, Image::FillMethod::Horizontal, 0, 0, 0},
        {"radial full", Image::Type::Filled, false, true, Image::FillMethod::Radial360, 1, 16, 1},
        {"radial half", Image::Type::Filled, false, true, Image::FillMethod::Radial360, 0.5f, 8, 0.5f},
        {"radial 30%", Image::Type::Filled, false, true, Image::FillMethod::Radial360, 0.3f, 8, -1},
        {"radial 80%", Image::Type::Filled, false, true, Image::FillMethod::Radial360, 0.8f, 16, -1},
    };
    // One image serves all the cases, so each of them sets all five properties; otherwise a value
    // from the previous row would carry over.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        image->SetSprite(c.border ? bordered : plain);
        image->SetType(c.type);
        image->SetFillCenter(c.fillCenter);
        image->SetFillMethod(c.method);
        image->SetFillAmount(c.amount);
        EXPECT_EQ(image->GetMesh().vertices.size(), static_cast<std::size_t>(c.vertices));
        if (c.areaFraction >= 0) {
            EXPECT_NEAR(MeshArea(), 20000 * c.areaFraction, 1.0f);
        }
    }
}

TEST_F(ImageMeshTest, FillOriginsAndDirectionChooseTheCoveredPart) {
    image->SetType(Image::Type::Filled);
    image->SetFillMethod(Image::FillMethod::Horizontal);
    image->SetFillAmount(0.25f);
    image->SetFillOrigin(1);  // from the right
    // A quarter of the 200 width is 50, so filling from the right covers x from 50 to 100.
    float minX = 1e9f;
    for (const UIVertex& v : image->GetMesh().vertices) minX = std::min(minX, v.position.x);
    EXPECT_FLOAT_EQ(minX, 50.0f);  // the rect runs -100..100

    // Radial from the bottom, clockwise: the first quarter is the bottom-left quadrant.
    image->SetFillMethod(Image::FillMethod::Radial360);
    // The meaning of the origin depends on the fill method, so the 1 set for the horizontal fill
    // has to be replaced.
    image->SetFillOrigin(0);
    for (bool clockwise : {true, false}) {
        image->SetFillClockwise(clockwise);
        // The sum of x tells which half the quad lies in: negative for the left, positive for the
        // right. Its area is a quarter of 20000 either way.
        float sumX = 0;
        for (const UIVertex& v : image->GetMesh().vertices) sumX += v.position.x;
        EXPECT_EQ(sumX < 0, clockwise);
        EXPECT_NEAR(MeshArea(), 5000, 1.0f);
    }
}

TEST_F(ImageMeshTest, SlicedBordersKeepTheirSizeAndShrinkWhenTheRectIsSmaller) {
    image->SetSprite(bordered);
    image->SetType(Image::Type::Sliced);
    auto xs = [&] {
        // The set sorts the positions and merges repeats, leaving just the column edges of the
        // nine slices.
        std::set<float> out;
        for (const UIVertex& v : image->GetMesh().vertices) out.insert(v.position.x);
        return std::vector<float>(out.begin(), out.end());
    };
    EXPECT_EQ(xs(), (std::vector<float>{-100, -84, 84, 100}));
    image->rectTransform()->SetSizeDelta({20, 100});
    // The two borders need 32 but the rect has only 20, so each shrinks to 10. Their inner edges
    // meet at 0, which leaves three distinct positions instead of four.
    EXPECT_EQ(xs(), (std::vector<float>{-10, 0, 10}));
}

TEST_F(ImageMeshTest, NativeSizeAndPreservedAspectFollowTheSprite) {
    image->SetSprite(plain);  // 64 x 32 at 100 pixels per unit
    image->SetPreserveAspect(true);
    image->rectTransform()->SetSizeDelta({100, 100});
    float minY = 1e9f, maxY = -1e9f;
    for (const UIVertex& v : image->GetMesh().vertices) {
        minY = std::min(minY, v.position.y);
        maxY = std::max(maxY, v.position.y);
    }
    // The sprite is twice as wide as it is high, so in a 100 x 100 rect it keeps the full width
    // and takes a height of 50.
    EXPECT_FLOAT_EQ(maxY - minY, 50.0f);
    image->SetNativeSize();
    EXPECT_EQ(image->rectTransform()->sizeDelta(), glm::vec2(64, 32));
}

TEST_F(ImageMeshTest, MeshModifiersRunOnEveryRebuild) {
    auto* effect = image->gameObject().AddComponent<DoubleMesh>();
    EXPECT_EQ(image->GetMesh().vertices.size(), 12u);  // a quad as a six-vertex stream, twice
    EXPECT_EQ(effect->calls, 1);
    image->GetMesh();
    EXPECT_EQ(effect->calls, 1);  // nothing changed
    // A change of colour and a change of size must each cause exactly one rebuild, made when the
    // mesh is next requested.
    image->SetColor(Color(1, 0, 0));
    image->GetMesh();
    EXPECT_EQ(effect->calls, 2);
    image->rectTransform()->SetSizeDelta({10, 10});
    image->GetMesh();
    EXPECT_EQ(effect->calls, 3);
    EXPECT_EQ(image->GetMesh().vertices[0].color, (Color32{255, 0, 0, 255}));
}

}  // namespace
}  // namespace engine
