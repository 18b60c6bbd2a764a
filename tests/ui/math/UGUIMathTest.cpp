/*
 * Checks the UI maths helpers against values worked out by hand. The first tests need no scene:
 * they cover index and angle wrapping, number and colour text, rectangles, springs and distances,
 * with stress on limits and degenerate input. The later ones use a fixture that fixes the screen
 * at 200 by 100 pixels and builds orthographic cameras, so that positions can be followed from the
 * screen to the world and into a parent's space.
 */
#include "ui/math/UGUIMath.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "engine/scene/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Screen.h"
#include "engine/scene/Transform.h"
#include "tests/support/CapturedLog.h"

namespace quell {
namespace {

TEST(UGUIMath, IndicesWrapAndClamp) {
    struct Case {
        int val, max, repeat, clamp;
    };
    // Repeating -9 over 4 gives 3, since -9 + 3 * 4 = 3. A max of 0 gives 0 when repeating but -1
    // when clamping, because the upper limit is max - 1. The smallest int is a multiple of 4 and
    // also has no positive counterpart, so negating it would overflow.
    const std::vector<Case> cases = {
        {-1, 4, 3, 0}, {9, 4, 1, 3}, {-9, 4, 3, 0}, {4, 4, 0, 3},
        {7, 5, 2, 4},  {3, 5, 3, 3}, {5, 0, 0, -1}, {std::numeric_limits<int>::min(), 4, 0, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(UGUIMath::RepeatIndex(c.val, c.max), c.repeat) << c.val << " " << c.max;
        EXPECT_EQ(UGUIMath::ClampIndex(c.val, c.max), c.clamp) << c.val << " " << c.max;
    }
}

TEST(UGUIMath, AnglesWrapIntoTheHalfTurnsForAnyInput) {
    // Both ends of the range are kept with their sign: 540 - 360 stays 180 and -540 + 360 stays
    // -180.
    const std::vector<std::pair<float, float>> cases = {
        {540, 180}, {-190, 170}, {180, 180}, {-180, -180}, {181, -179}, {-540, -180}, {360, 0}, {900, 180},
    };
    for (const auto& [in, out] : cases) EXPECT_FLOAT_EQ(UGUIMath::WrapAngle(in), out) << in;
    const float huge = UGUIMath::WrapAngle(1e30f);  // a loop of 360 steps would never end here
    EXPECT_LE(std::fabs(huge), 180.0f);

    EXPECT_FLOAT_EQ(UGUIMath::Wrap01(1.25f), 0.25f);
    EXPECT_FLOAT_EQ(UGUIMath::Wrap01(-0.25f), 0.75f);
    // The short way from 10 to 350 is 20 degrees backwards, so a step of 5 ends at 5 and not at
    // 15.
    EXPECT_FLOAT_EQ(UGUIMath::RotateTowards(10, 350, 5), 5);
    EXPECT_FLOAT_EQ(UGUIMath::RotateTowards(0, 90, 30), 30);
    EXPECT_FLOAT_EQ(UGUIMath::RotateTowards(0, 0, -1), -1);  // a zero difference counts as positive
    // The step of 30 is cut to the 20 that remain.
    EXPECT_FLOAT_EQ(UGUIMath::RotateTowards(0, 20, 30), 20);
    // The factor is not clamped: 2 + (4 - 2) * 1.5 = 5.
    EXPECT_FLOAT_EQ(UGUIMath::Lerp(2, 4, 1.5f), 5);
}

TEST(UGUIMath, HexDigitsAndNumbers) {
    // A character that is no hex digit counts as 15, the same as F.
    EXPECT_EQ(UGUIMath::HexToDecimal('g'), 15);
    EXPECT_EQ(UGUIMath::HexToDecimal('f'), 15);
    EXPECT_EQ(UGUIMath::HexToDecimal('A'), 10);
    EXPECT_EQ(UGUIMath::HexToDecimal('7'), 7);
    // Values above 15 end at F, while -1 gives the character just before 0 in ASCII, which is the
    // slash.
    EXPECT_EQ(UGUIMath::DecimalToHexChar(16), 'F');
    EXPECT_EQ(UGUIMath::DecimalToHexChar(10), 'A');
    EXPECT_EQ(UGUIMath::DecimalToHexChar(9), '9');
    EXPECT_EQ(UGUIMath::DecimalToHexChar(-1), '/');
    // The low bits alone are written: 256 has none set in its low byte, and -1 fills all the
    // digits of each width.
    EXPECT_EQ(UGUIMath::DecimalToHex8(256), "00");
    EXPECT_EQ(UGUIMath::DecimalToHex8(171), "AB");
    EXPECT_EQ(UGUIMath::DecimalToHex24(-1), "FFFFFF");
    EXPECT_EQ(UGUIMath::DecimalToHex24(0x12abc), "012ABC");
    EXPECT_EQ(UGUIMath::DecimalToHex32(-1), "FFFFFFFF");
    EXPECT_EQ(UGUIMath::DecimalToHex32(255), "000000FF");
}

TEST(UGUIMath, ColoursPackIntoOneInteger) {
    // Red takes the highest byte and alpha the lowest. White sets all 32 bits, which reads as -1
    // in a signed int.
    EXPECT_EQ(UGUIMath::ColorToInt(engine::Color::White()), -1);
    // Half of 255 is 127.5 and rounds to 128, or 0x80.
    EXPECT_EQ(UGUIMath::ColorToInt({0.5f, 0, 1, 0}), static_cast<int>(0x8000FF00u));
    // Red becomes 2 * 255 = 510 = 0x1FE, and the shift by 24 bits pushes the top bit out, leaving
    // 0xFE.
    EXPECT_EQ(UGUIMath::ColorToInt({2, 0, 0, 0}), static_cast<int>(0xFE000000u));  // not clamped
    const engine::Color white = UGUIMath::IntToColor(-1);
    EXPECT_EQ(white, engine::Color::White());
    const engine::Color c = UGUIMath::HexToColor(0x336699CCu);
    EXPECT_FLOAT_EQ(c.r, 0x33 * 0.003921569f);
    EXPECT_FLOAT_EQ(c.a, 0xCC * 0.003921569f);
    EXPECT_EQ(UGUIMath::ColorToInt(UGUIMath::IntToColor(0x12345678)), 0x12345678);
}

TEST(UGUIMath, BinaryTextGroupsByEight) {
    // A space goes in whenever 8, 16 or 24 digits remain, even at the very start. Width 8
    // therefore begins with a space and width 32 does not.
    EXPECT_EQ(UGUIMath::IntToBinary(5, 8), " 00000101");
    EXPECT_EQ(UGUIMath::IntToBinary(5, 4), "0101");
    EXPECT_EQ(UGUIMath::IntToBinary(0x1FF, 9), "1 11111111");
    EXPECT_EQ(UGUIMath::IntToBinary(-1, 32), "11111111 11111111 11111111 11111111");
    EXPECT_EQ(UGUIMath::IntToBinary(1, 0), "");
    EXPECT_EQ(UGUIMath::IntToBinary(1, -3), "");
}

TEST(UGUIMath, TextureRectanglesFlipTheVerticalAxis) {
    const engine::Rect pixels(16, 32, 32, 64);
    // Across, 16 / 128 = 0.125 and 48 / 128 = 0.375. Pixels count down from the top, so the lower
    // edge is 1 - 96 / 256 = 0.625 and the upper one 1 - 32 / 256 = 0.875.
    const engine::Rect uv = UGUIMath::ConvertToTexCoords(pixels, 128, 256);
    EXPECT_FLOAT_EQ(uv.xMin(), 0.125f);
    EXPECT_FLOAT_EQ(uv.xMax(), 0.375f);
    EXPECT_FLOAT_EQ(uv.yMin(), 0.625f);
    EXPECT_FLOAT_EQ(uv.yMax(), 0.875f);
    // A texture size of 0 would divide by zero, so the rectangle comes back unchanged.
    EXPECT_EQ(UGUIMath::ConvertToTexCoords(pixels, 0, 256), pixels);
    EXPECT_EQ(UGUIMath::ConvertToPixels(uv, 128, 256, false), pixels);

    // Halves round to even.
    EXPECT_EQ(UGUIMath::MakePixelPerfect(engine::Rect(0.5f, 1.5f, 2, 2)), engine::Rect(0, 2, 2, 2));
    // On a 10 by 10 texture these edges already lie on whole pixels, so converting, rounding and
    // converting back must not move them.
    const engine::Rect snapped = UGUIMath::MakePixelPerfect(engine::Rect(0.1f, 0.2f, 0.3f, 0.4f), 10, 10);
    EXPECT_FLOAT_EQ(snapped.xMin(), 0.1f);
    EXPECT_FLOAT_EQ(snapped.yMin(), 0.2f);
    EXPECT_FLOAT_EQ(snapped.xMax(), 0.4f);
    EXPECT_FLOAT_EQ(snapped.yMax(), 0.6f);
}

TEST(UGUIMath, ConstrainRectMovesContentIntoTheArea) {
    struct Case {
        glm::vec2 minRect, maxRect, minArea, maxArea, offset;
    };
    // The offset is what must be added to the content. In the first case the left edge 0 moves up
    // to 5; in the second the right edge 25 moves back to 20. Content already inside, as in the
    // last case, gets zero.
    const std::vector<Case> cases = {
        {{0, 0}, {10, 10}, {5, 5}, {20, 20}, {5, 5}},    {{15, 15}, {25, 25}, {0, 0}, {20, 20}, {-5, -5}},
        {{0, 0}, {30, 10}, {0, 0}, {20, 20}, {0, 0}},  // wider than the area: may overhang it
        {{25, 0}, {35, 10}, {0, 0}, {20, 20}, {-15, 0}}, {{2, 2}, {8, 8}, {0, 0}, {20, 20}, {0, 0}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(UGUIMath::ConstrainRect(c.minRect, c.maxRect, c.minArea, c.maxArea), c.offset);
}

TEST(UGUIMath, SpringsStepOncePerMillisecondForAtMostASecond) {
    EXPECT_EQ(UGUIMath::SpringLerp(10, 0), 0.0f);
    // Time is cut to one second, which bounds the number of steps after a long frame.
    EXPECT_EQ(UGUIMath::SpringLerp(10, 5), UGUIMath::SpringLerp(10, 1));
    EXPECT_EQ(UGUIMath::SpringLerp(10, -1), 0.0f);
    EXPECT_FLOAT_EQ(UGUIMath::SpringLerp(1000, 0.001f), 1.0f);
    // Each step covers 100 * 0.001 = 0.1 of what remains, so two steps give 0.1 + 0.9 * 0.1 =
    // 0.19.
    EXPECT_FLOAT_EQ(UGUIMath::SpringLerp(100, 0.002f), 0.19f);
    EXPECT_FLOAT_EQ(UGUIMath::SpringLerp(0.0f, 10.0f, 100, 0.002f), 1.9f);
    EXPECT_EQ(UGUIMath::SpringLerp(glm::vec3(0), glm::vec3(10, 20, 0), 100, 0.002f),
              glm::vec3(1.9f, 3.8f, 0));
    // A strength of 2000 would mean a factor of 2 per step; it is limited to 1, so the value lands
    // on the target instead of overshooting.
    EXPECT_EQ(UGUIMath::SpringLerp(glm::vec2(0), glm::vec2(10, 0), 2000, 1), glm::vec2(10, 0));
    const glm::quat turned =
        UGUIMath::SpringLerp(glm::quat(1, 0, 0, 0), glm::angleAxis(1.0f, glm::vec3(0, 0, 1)), 1000, 0.5f);
    EXPECT_NEAR(glm::angle(turned), 1.0f, 1e-5f);
}

TEST(UGUIMath, SpringDampenSlowsTheVelocityInPlace) {
    glm::vec3 velocity(10, 0, 0);
    const glm::vec3 moved = UGUIMath::SpringDampen(velocity, 100, 0.01f);
    // The velocity keeps 1 - 100 * 0.001 = 0.9 per millisecond, over ten milliseconds. The
    // distance is the integral of that decay, which is where the logarithm comes from.
    const float f = std::pow(0.9f, 10.0f);
    EXPECT_NEAR(velocity.x, 10 * f, 1e-5f);
    EXPECT_NEAR(moved.x, 10 * (f - 1) / std::log(0.9f) * 0.06f, 1e-5f);

    // Without damping the velocity keeps and the move is finite.
    glm::vec2 steady(10, 0);
    // With a factor of 1 the integral's formula becomes 0 / 0, so the plain step count is needed:
    // 10 * 10 * 0.06 = 6.
    const glm::vec2 step = UGUIMath::SpringDampen(steady, 0, 0.01f);
    EXPECT_EQ(steady, glm::vec2(10, 0));
    EXPECT_FLOAT_EQ(step.x, 6.0f);
}

TEST(UGUIMath, DistancesForHitTests) {
    // A segment of zero length counts as a point.
    EXPECT_FLOAT_EQ(UGUIMath::DistancePointToLineSegment({0, 5}, {0, 0}, {0, 0}), 5);
    EXPECT_FLOAT_EQ(UGUIMath::DistancePointToLineSegment({5, 5}, {0, 0}, {10, 0}), 5);
    // Beyond either end the distance runs to the end point, here with sides 3 and 4, and not to
    // the line extended.
    EXPECT_FLOAT_EQ(UGUIMath::DistancePointToLineSegment({-3, 4}, {0, 0}, {10, 0}), 5);
    EXPECT_FLOAT_EQ(UGUIMath::DistancePointToLineSegment({13, 4}, {0, 0}, {10, 0}), 5);

    // The corners go around the outline in order, as neighbours in the array form the edges.
    const std::array<glm::vec2, 4> square = {glm::vec2(0, 0), {0, 10}, {10, 10}, {10, 0}};
    EXPECT_EQ(UGUIMath::DistanceToRectangle(square, {5, 5}), 0.0f);
    EXPECT_FLOAT_EQ(UGUIMath::DistanceToRectangle(square, {-3, 5}), 3);
    EXPECT_FLOAT_EQ(UGUIMath::DistanceToRectangle(square, {13, 14}), 5);
    const std::array<glm::vec2, 4> diamond = {glm::vec2(0, 5), {5, 10}, {10, 5}, {5, 0}};
    EXPECT_EQ(UGUIMath::DistanceToRectangle(diamond, {5, 5}), 0.0f);
    // The point lies in the diamond's bounding box but outside its edge x + y = 5, so a box test
    // would wrongly give 0. The distance is |1 + 1 - 5| / sqrt(2).
    EXPECT_NEAR(UGUIMath::DistanceToRectangle(diamond, {1, 1}), 3 / std::sqrt(2.0f), 1e-5f);
}

class UGUIMathScreenTest : public ::testing::Test {
protected:
    void SetUp() override { engine::Screen::Set(200, 100, 96); }
    // The screen is global state, so the portrait size is put back for the tests that follow.
    void TearDown() override { engine::Screen::Set(1080, 1920); }
    // An orthographic camera on which one world unit is one pixel, centred on the origin.
    engine::Camera* MakeCamera(int mask) {
        engine::GameObject* obj = scene.CreateObject("Camera");
        obj->transform().SetPosition({0, 0, -10});
        auto* cam = obj->AddComponent<engine::Camera>();
        // The size is half the visible height: 50 covers 100 units over 100 pixels.
        cam->orthographicSize = 50;
        cam->cullingMask = mask;
        return cam;
    }
    engine::Scene scene;
};

TEST_F(UGUIMathScreenTest, AdjustByDPIGivesAnEvenHeight) {
    struct Case {
        float dpi, height;
        int expected;
    };
    // The height is scaled by 96 / dpi, rounded, and raised by one if odd. At 192 dpi, 102 becomes
    // 51 and then 52, while 101 becomes 50.5, which rounds to the even 50. A dpi of 0 counts as
    // 96.
    for (const Case& c : std::vector<Case>{
             {96, 100, 100}, {96, 101, 102}, {0, 100, 100}, {192, 100, 50}, {192, 102, 52}, {192, 101, 50}}) {
        engine::Screen::dpi = c.dpi;
        EXPECT_EQ(UGUIMath::AdjustByDPI(c.height), c.expected) << c.dpi << " " << c.height;
    }
}

TEST_F(UGUIMathScreenTest, ScreenPointsLandInLocalSpaceThroughTheLayersCamera) {
    engine::GameObject* parent = scene.CreateObject("Parent");
    parent->transform().SetPosition({5, 5, 0});
    engine::GameObject* child = scene.CreateObject("Child", parent);
    child->transform().SetLocalPosition({5, 15, 0});
    child->SetLayer(5);

    {
        testing::CapturedLog log;
        // Without a camera for the layer the screen point comes back as it was, with a warning.
        EXPECT_EQ(UGUIMath::ScreenToPixels({3, 4}, child->transform()), glm::vec2(3, 4));
        EXPECT_EQ(log.Count(engine::LogLevel::Warning, "No camera found for layer 5"), 1);
    }
    MakeCamera(1 << 0);  // draws another layer only
    MakeCamera(1 << 5);
    // The screen's centre is the world's origin and the child stands at (5, 5) + (5, 15) = (10,
    // 20), hence (-10, -20).
    const glm::vec2 local = UGUIMath::ScreenToPixels({100, 50}, child->transform());
    EXPECT_NEAR(local.x, -10, 1e-4f);
    EXPECT_NEAR(local.y, -20, 1e-4f);
    // Pixel (110, 70) is world (10, 20), which is (5, 15) from the parent: the child's own local
    // position.
    const glm::vec2 inParent = UGUIMath::ScreenToParentPixels({110, 70}, child->transform());
    EXPECT_NEAR(inParent.x, 5, 1e-4f);
    EXPECT_NEAR(inParent.y, 15, 1e-4f);
}

TEST_F(UGUIMathScreenTest, OverlayPutsATransformOverAWorldPosition) {
    engine::Camera* worldCam = MakeCamera(1 << 0);
    engine::Camera* uiCam = MakeCamera(1 << 5);
    uiCam->orthographicSize = 25;  // half the world's units per pixel
    engine::GameObject* parent = scene.CreateObject("Parent");
    parent->transform().SetPosition({1, 1, 0});
    engine::GameObject* marker = scene.CreateObject("Marker", parent);
    marker->SetLayer(5);
    engine::GameObject* target = scene.CreateObject("Target");
    target->transform().SetPosition({20, 10, 0});

    // World (20, 10) shows at pixel (120, 60). The UI camera has half a unit per pixel, so that
    // pixel is (10, 5) in its world, and taking off the parent's (1, 1) leaves (9, 4).
    const glm::vec3 p = UGUIMath::WorldToLocalPoint({20, 10, 10}, *worldCam, *uiCam, &marker->transform());
    EXPECT_NEAR(p.x, 9, 1e-4f);
    EXPECT_NEAR(p.y, 4, 1e-4f);
    // No cameras are passed here, so they are found from the layers of the two objects.
    UGUIMath::OverlayPosition(marker->transform(), target->transform());
    EXPECT_NEAR(marker->transform().position().x, 10, 1e-4f);
    EXPECT_NEAR(marker->transform().position().y, 5, 1e-4f);
    // Moves the marker away from the earlier result, so the next check depends on the second
    // overload alone.
    marker->transform().SetLocalPosition({0, 0, 0});
    UGUIMath::OverlayPosition(marker->transform(), {-20, 0, 0}, *worldCam);
    EXPECT_NEAR(marker->transform().position().x, -10, 1e-4f);
}

}  // namespace
}  // namespace quell
