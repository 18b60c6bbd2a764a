/*
 * Checks how the canvas, a scaled object and the fit tool react to different screen sizes. The
 * tests set the global Screen first and create the components afterwards, so that these start with
 * the size under test. The last test also opens and closes pages from extended page tables to
 * follow the fit tool's frame count.
 */
#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "engine/scene/Screen.h"
#include "engine/ui/CanvasScaler.h"
#include "tests/ui/pages/PageTestScene.h"
#include "ui/adapt/AdaptiveScreen.h"
#include "ui/adapt/AutoFixResolutionRatio.h"
#include "ui/adapt/UIFitTool.h"

namespace quell::testing {
namespace {

class ScreenAdapt : public PageScene {
protected:
    // The screen size is global state, so it is put back to 1080x1920 for whichever test runs
    // next.
    ~ScreenAdapt() override { engine::Screen::Set(1080, 1920); }
    // Call it after Screen::Set. The reference resolution is in place before AdaptiveScreen is
    // added.
    engine::CanvasScaler* MainCanvas() {
        engine::GameObject* main = scene().CreateObject("Main", nullptr, true);
        auto* scaler = main->AddComponent<engine::CanvasScaler>();
        scaler->SetReferenceResolution({1080, 1920});
        main->AddComponent<AdaptiveScreen>();
        return scaler;
    }
};

TEST_F(ScreenAdapt, ANarrowScreenScalesWithTheWidthAndAWideOneWithTheHeight) {
    engine::Screen::Set(1080, 2400);
    engine::CanvasScaler* narrow = MainCanvas();
    EXPECT_EQ(narrow->matchWidthOrHeight(), 0.0f);
    EXPECT_FLOAT_EQ(AdaptiveScreen::GetFixed(540), 540);
    EXPECT_FLOAT_EQ(AdaptiveScreen::GetFixed2(540), 540);

    engine::Screen::Set(1200, 1600);
    engine::CanvasScaler* wide = MainCanvas();
    EXPECT_EQ(wide->matchWidthOrHeight(), 1.0f);
    // The height decides here: 1920 / 1600 = 1.2, so 800 becomes 960, and GetFixed2 turns 960 back
    // into 800. Going by the width, 1080 / 1200 = 0.9 would have given 720.
    EXPECT_FLOAT_EQ(AdaptiveScreen::GetFixed(800), 960);
    EXPECT_FLOAT_EQ(AdaptiveScreen::GetFixed2(960), 800);
}

TEST_F(ScreenAdapt, AWiderScreenStretchesByItsAspectOver16By9) {
    engine::Screen::Set(2340, 1080);
    auto* fix = scene().CreateObject("Fix", nullptr, true)->AddComponent<AutoFixResolutionRatio>();
    fix->UpdateResolutionRatio();
    // 2340 / 1080 is about 2.1667, and divided by 16 / 9 that makes 1.21875.
    EXPECT_NEAR(fix->transform().localScale().x, 1.21875f, 1e-4f);
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "----------------------------> Screen.width: 2340"), 1);
}

TEST_F(ScreenAdapt, TheFitToolClassifiesOnlyClearlyOddScreens) {
    // Aspects 1.5 and 2.0 both still count as Normal.
    for (auto [w, h] : {std::pair{1500, 1000}, std::pair{2000, 1000}}) {
        engine::Screen::Set(w, h);
        UIFitTool tool;
        tool.Init(uiRoot, MainCanvas());
        EXPECT_EQ(tool._fitType, UIFitTool::Normal) << w << "x" << h;
    }
    UIFitTool tool;
    tool.Init(nullptr, nullptr);
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "UIFitTool g =null"), 1);
}

TEST_F(ScreenAdapt, PagesThatAskForAFrameAreCountedWhileShown) {
    std::string rows = DefaultPages();
    // Inserting one character before the end puts the new row inside the closing bracket of the
    // JSON array.
    rows.insert(
        rows.size() - 1,
        R"(, {"id": "Framed", "ResourceID": "Pages/Basic", "CSharpCtrl": "TestPage", "layer": 2, "screenFit": 1})");
    LoadTables(DefaultLayers(), rows);
    engine::Screen::Set(1080, 1920);
    UIFitTool tool;
    // The tool is set up before the page opens, so that it is there to count it.
    tool.Init(uiRoot, MainCanvas());
    ASSERT_EQ(tool._fitType, UIFitTool::TooHeigh);
    Open("Framed");
    EXPECT_EQ(tool._frameCount, 1);
    pages().ClosePage("Framed");
    EXPECT_EQ(tool._frameCount, 0);
    Open("A");
    EXPECT_EQ(tool._frameCount, 0) << "A asks for no frame";
}

}  // namespace
}  // namespace quell::testing
