/*
 * Runs the whole demo scene in a headless runtime and plays it with scripted fingers, checking
 * what a player would see: positions, texts, values, particles and finally pixels. A test queues
 * an input action with Frame, a hook in the poll phase performs it during that step, and the scene
 * reacts within the same Step call or over later ones. Tap and Drag are built from such frames,
 * while Rect, Centre and Get look nodes up by their path below the root.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "engine/anim/ParticleSystem.h"
#include "engine/app/Application.h"
#include "engine/input/ScriptedInputSource.h"
#include "engine/render/OffscreenRenderer.h"
#include "engine/runtime/DemoScene.h"
#include "engine/runtime/EngineRuntime.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Screen.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "tests/support/TempFolder.h"

namespace engine {
namespace {

// The demo as the executable runs it headless, played by a hand on the scripted pointers.
class DemoScene : public ::testing::Test {
protected:
    void SetUp() override {
        LaunchOptions options;
        options.headless = true;
        // A fixed step turns frame counts into time: 40 frames are about 0.67 s and 60 frames are
        // one second, however fast the machine runs.
        options.fixedDt = 1.0 / 60.0;
        options.dataDir = data.string();
        runtime = std::make_unique<EngineRuntime>(options);
        Status started = runtime->Start();
        // A fatal failure here leaves SetUp, and GoogleTest then skips the test body, so no test
        // runs with a null input or root.
        ASSERT_TRUE(started) << started.error().message;
        input = dynamic_cast<ScriptedInputSource*>(&runtime->input());
        ASSERT_NE(input, nullptr);
        // After the runtime's own poll hook has begun the input frame.
        runtime->app().AddHook(FramePhase::Poll, "hand", [this] {
            if (act_) act_(input->pointers());
            // Cleared after one use, so an action is not repeated by the next step.
            act_ = nullptr;
        });
        root = BuildDemoScene(runtime->app());
        ASSERT_NE(root, nullptr);
        Frames(2);
    }

    // Without an action the frame just lets time pass, with any finger left as it was.
    void Frame(std::function<void(PointerTracker&)> act = nullptr) {
        act_ = std::move(act);
        runtime->app().Step();
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) Frame();
    }
    void Tap(glm::vec2 at) {
        // Down and up fall in separate frames, so the scene steps once with the finger held.
        Frame([at](PointerTracker& p) { p.FingerDown(0, at); });
        Frame([at](PointerTracker& p) { p.FingerUp(0, at); });
    }
    void Drag(glm::vec2 from, glm::vec2 to, int steps = 6) {
        Frame([from](PointerTracker& p) { p.FingerDown(0, from); });
        for (int i = 1; i <= steps; ++i) {
            // The finger moves in equal parts: a drag of 450 in six steps moves 75 per frame and
            // reaches the end point on the last one. The release then happens at that same point.
            const glm::vec2 at = from + (to - from) * (static_cast<float>(i) / static_cast<float>(steps));
            Frame([at](PointerTracker& p) { p.FingerMove(0, at); });
        }
        Frame([to](PointerTracker& p) { p.FingerUp(0, to); });
    }

    RectTransform& Rect(const char* path) {
        GameObject* go = root->Find(path);
        EXPECT_NE(go, nullptr) << path;
        return *go->rectTransform();
    }
    // The centre of a node on the screen.
    glm::vec2 Centre(const char* path) {
        // Corners 0 and 2 are diagonal opposites, so their average is the centre wherever the
        // pivot lies.
        auto corners = Rect(path).GetWorldCorners();
        return (glm::vec2(corners[0]) + glm::vec2(corners[2])) * 0.5f;
    }
    // Null when either the node or the component is missing.
    template <class T>
    T* Get(const char* path) {
        GameObject* go = root->Find(path);
        return go ? go->GetComponent<T>() : nullptr;
    }

    // Declared before the runtime, so it is destroyed after it: the folder outlives the runtime
    // that was given its path.
    quell::testing::TempFolder data;
    std::unique_ptr<EngineRuntime> runtime;
    // Borrowed from the runtime, like the root below, and valid only while the runtime lives.
    ScriptedInputSource* input = nullptr;
    GameObject* root = nullptr;

private:
    std::function<void(PointerTracker&)> act_;
};

TEST_F(DemoScene, TheButtonSlidesThePanelInAndOut) {
    RectTransform& panel = Rect("Panel_Info");
    EXPECT_GT(Centre("Panel_Info").x, 1080) << "off screen at first";
    Tap(Centre("Button_Panel"));
    Frames(40);
    EXPECT_NEAR(panel.anchoredPosition().x, 0, 0.01);
    EXPECT_EQ(Get<Text>("Button_Panel/Text")->text(), "Hide panel");

    Tap(Centre("Button_Panel"));
    // Ten frames are about 0.17 s, which must catch the panel between its two resting places, 0
    // and 1100. This shows that it slides and does not jump.
    Frames(10);  // on its way out
    EXPECT_GT(panel.anchoredPosition().x, 0);
    EXPECT_LT(panel.anchoredPosition().x, 1100);
    Frames(30);
    EXPECT_NEAR(panel.anchoredPosition().x, 1100, 0.01);
}

TEST_F(DemoScene, TheDieFollowsTheFingerFromWhereItWasGrabbed) {
    const glm::vec2 start = Centre("Image_Drag");
    // The grip is deliberately off centre. If the image snapped its centre to the finger, it would
    // travel (300, -450) and not (260, -420).
    const glm::vec2 grip = start + glm::vec2(40, -30);
    Drag(grip, grip + glm::vec2(260, -420));
    const glm::vec2 end = Centre("Image_Drag");
    EXPECT_NEAR(end.x - start.x, 260, 0.5);
    EXPECT_NEAR(end.y - start.y, -420, 0.5);
    EXPECT_EQ(Rect("Image_Drag").localScale(), glm::vec3(1.0f)) << "put down again";
}

TEST_F(DemoScene, TheListHoldsTwentyRowsAndScrollsWithTheFinger) {
    auto* scroll = Get<ScrollRect>("ScrollView");
    ASSERT_NE(scroll, nullptr);
    GameObject* content = root->Find("ScrollView/Viewport/Content");
    ASSERT_EQ(content->childCount(), 20);
    EXPECT_EQ(content->GetChild(19)->Find("Text_Label")->GetComponent<Text>()->text(), "Row 20");
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1, 1e-4) << "at the top";
    // Twenty rows of 104 with 14 between and 4 of padding each side.
    EXPECT_NEAR(content->rectTransform()->size().y, 20 * 104 + 19 * 14 + 8, 0.01);
    auto* bar = Get<Scrollbar>("ScrollView/Scrollbar");
    EXPECT_NEAR(bar->value(), 1, 1e-4);
    EXPECT_LT(bar->size(), 0.5f);

    const glm::vec2 at = Centre("ScrollView");
    Drag(at + glm::vec2(0, -200), at + glm::vec2(0, 250));
    const float moved = content->rectTransform()->anchoredPosition().y;
    EXPECT_GT(moved, 375);  // 450 less the first step, where the drag began, and a first glide
    Frames(30);             // and it glides on a little
    EXPECT_GT(content->rectTransform()->anchoredPosition().y, moved);
    EXPECT_LT(scroll->verticalNormalizedPosition(), 1);
    EXPECT_NEAR(bar->value(), scroll->verticalNormalizedPosition(), 1e-4) << "the scrollbar follows";
}

TEST_F(DemoScene, TheSliderFollowsTheFingerAndShowsItsValue) {
    auto* slider = Get<Slider>("Slider");
    ASSERT_NE(slider, nullptr);
    EXPECT_EQ(slider->value(), 50);
    // The drag ends 600 to the right of the slider's centre, and the value stops at 100.
    Drag(Centre("Slider/HandleArea/Handle"), Centre("Slider") + glm::vec2(600, 0));
    EXPECT_EQ(slider->value(), 100);
    EXPECT_EQ(Get<Text>("Text_Slider")->text(), "Value 100");

    // A press on the track a quarter along the handle's range.
    const auto corners = Rect("Slider/HandleArea").GetWorldCorners();
    // The point is measured on the handle's area, not on the whole slider: a quarter of the way
    // along a range of 0 to 100 gives 25.
    Tap({corners[0].x + (corners[2].x - corners[0].x) * 0.25f, Centre("Slider").y});
    EXPECT_EQ(slider->value(), 25);
    EXPECT_EQ(Get<Text>("Text_Slider")->text(), "Value 25");
}

TEST_F(DemoScene, TheBurstButtonSetsOffParticlesThatFadeAway) {
    auto* particles = Get<ParticleSystem>("ParticleSpot");
    ASSERT_NE(particles, nullptr);
    EXPECT_EQ(particles->particleCount(), 0) << "it waits for the button";
    Tap(Centre("Button_Burst"));
    // The particles must be there as soon as the release frame has run, with no extra frames in
    // between.
    EXPECT_GE(particles->particleCount(), 40);
    Frames(60);
    EXPECT_EQ(particles->particleCount(), 0);
    Tap(Centre("Button_Burst"));
    EXPECT_GE(particles->particleCount(), 40) << "again and again";
}

TEST_F(DemoScene, AScreenshotShowsEveryPartInPlace) {
    // The panel starts off screen, so it has to be slid in before the picture can show it.
    Tap(Centre("Button_Panel"));
    Frames(40);
    Tap(Centre("Button_Burst"));
    Frames(8);
    // The picture has the size of the screen, so a screen position can be used directly as a pixel
    // position.
    auto offscreen = OffscreenRenderer::Create(Screen::width, Screen::height);
    ASSERT_TRUE(offscreen);
    offscreen->RenderFrame(runtime->app().scene());
    const auto file = std::filesystem::temp_directory_path() / "quell_demo_scene.png";
    ASSERT_TRUE(offscreen->SavePng(file));

    auto pixel = [&](glm::vec2 p) {
        return offscreen->PixelAt(static_cast<int>(p.x), static_cast<int>(p.y));
    };
    const Color button = pixel(Centre("Button_Burst") + glm::vec2(-150, 0));
    EXPECT_GT(button.b, button.r) << "the secondary button is blue";
    const Color panel = pixel(Centre("Panel_Info") + glm::vec2(-380, -170));
    EXPECT_GT(panel.r, 0.9f) << "the cream panel is in front";
    // The slider still has its starting value of 50, so its left half is filled and a point 300
    // left of the centre shows the fill.
    const Color fill = pixel(Centre("Slider") + glm::vec2(-300, 0));
    EXPECT_GT(fill.r, 0.8f);
    EXPECT_LT(fill.b, 0.4f) << "the slider fill is orange";
}

}  // namespace
}  // namespace engine
