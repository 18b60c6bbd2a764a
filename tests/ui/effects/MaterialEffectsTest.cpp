#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/resources/Sprite.h"
#include "engine/resources/Texture.h"
#include "engine/scene/Scene.h"
#include "engine/tween/TweenEngine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Material.h"
#include "engine/ui/Shader.h"
#include "engine/ui/Text.h"
#include "tests/support/CapturedLog.h"
#include "ui/effects/UGUIColorEffect.h"
#include "ui/effects/UGUIFlowlight.h"
#include "ui/effects/UGUIGrey.h"

namespace quell {
namespace {

// A scene with one image and a tween engine stepped by hand in steps of 1/8 s.
class MaterialEffectsTest : public ::testing::Test {
protected:
    void Run(double seconds, float dt = 0.125f) {
        for (double end = clock + seconds - 1e-9; clock < end;) {
            clock += dt;
            tweens.Step(dt, dt);
        }
    }
    UGUIFlowlight* MakeFlowlight() {
        auto* light = imageObject->AddComponent<UGUIFlowlight>();
        light->SetMat(engine::Material::Create("flow light"));
        return light;
    }

    engine::TweenEngine tweens;
    engine::Scene scene;
    engine::GameObject* imageObject = scene.CreateObject("Button", nullptr, true);
    engine::Image* image = imageObject->AddComponent<engine::Image>();
    double clock = 0.0;
};

TEST_F(MaterialEffectsTest, SetShaderClampsTheBandAndWritesEverySetting) {
    UGUIFlowlight* light = MakeFlowlight();
    light->skewRadio = 1.7f;
    light->length = 0.8f;
    light->color = {0.25f, 0.5f, 0.75f, 1.0f};
    light->power = 0.9f;
    light->speed = 3.0f;
    light->largeWidth = 0.01f;
    light->littleWidth = 0.002f;
    light->widthRate = 0.5f;
    light->heightRate = 0.25f;
    light->xOffsetRate = 0.125f;
    light->yOffsetRate = 0.375f;
    light->SetMoveTime(0.4f);

    EXPECT_FLOAT_EQ(light->skewRadio, 1.0f);
    EXPECT_FLOAT_EQ(light->length, 0.5f);
    const engine::Material& m = *light->imageMat;
    EXPECT_EQ(m.GetColor("_FlowlightColor"), (engine::Color{0.25f, 0.5f, 0.75f, 1.0f}));
    const std::vector<std::pair<const char*, float>> floats = {
        {"_Power", 0.9f},       {"_MoveSpeed", 3.0f},       {"_LargeWidth", 0.01f}, {"_LittleWidth", 0.002f},
        {"_SkewRadio", 1.0f},   {"_Lengthlitandlar", 0.5f}, {"_MoveTime", 0.4f},    {"_WidthRate", 0.5f},
        {"_HeightRate", 0.25f}, {"_XOffset", 0.125f},       {"_YOffset", 0.375f},
    };
    for (const auto& [name, value] : floats) EXPECT_FLOAT_EQ(m.GetFloat(name), value) << name;
}

TEST_F(MaterialEffectsTest, SetMatMapsTheSpriteOntoItsAtlasArea) {
    auto texture = engine::Texture::Create(512, 256, engine::Color::White(), "atlas");
    ASSERT_NE(texture, nullptr);
    image->SetSprite(engine::Sprite::Create("button", texture, engine::Rect(128, 0, 64, 32)));
    UGUIFlowlight* light = MakeFlowlight();
    EXPECT_EQ(image->material(), light->imageMat);
    EXPECT_FLOAT_EQ(light->widthRate, 0.125f);
    EXPECT_FLOAT_EQ(light->heightRate, 0.125f);
    EXPECT_FLOAT_EQ(light->xOffsetRate, 0.25f);
    EXPECT_FLOAT_EQ(light->yOffsetRate, 0.0f);
}

TEST_F(MaterialEffectsTest, ASingleSweepRunsLinearlyAndReportsOnce) {
    UGUIFlowlight* light = MakeFlowlight();
    int done = 0;
    light->PlayAnim(1.0f, [&] { ++done; });
    EXPECT_FALSE(light->isLoop);
    Run(0.5);
    EXPECT_NEAR(light->moveTime, 0.5f, 1e-5f);
    EXPECT_NEAR(light->imageMat->GetFloat("_MoveTime"), 0.5f, 1e-5f);
    Run(1.0);
    EXPECT_FLOAT_EQ(light->moveTime, 1.0f);
    EXPECT_EQ(done, 1);

    // A new single sweep first ends the running one, which still reports.
    int first = 0, second = 0;
    light->PlayAnim(1.0f, [&] { ++first; });
    Run(0.25);
    light->PlayAnim(1.0f, [&] { ++second; });
    EXPECT_EQ(first, 1);
    Run(1.0);
    EXPECT_EQ(second, 1);
}

TEST_F(MaterialEffectsTest, ALoopWaitsItsDelayBeforeEverySweepButTheFirst) {
    UGUIFlowlight* light = MakeFlowlight();
    std::vector<double> reports;
    light->PlayLoopAnim(1.0f, 5.0f, 0.0f, [&] { reports.push_back(clock); });
    EXPECT_TRUE(light->isLoop);
    Run(1.0);
    Run(3.0);  // in the pause before the second sweep
    EXPECT_FLOAT_EQ(light->moveTime, 0.0f);
    Run(9.0);
    EXPECT_EQ(reports, (std::vector<double>{1.0, 7.0, 13.0}));

    // The three-argument form waits its delay before the first sweep too.
    reports.clear();
    clock = 0.0;
    light->PlayLoopAnim(1.0f, 2.0f, [&] { reports.push_back(clock); });
    Run(6.0);
    EXPECT_EQ(reports, (std::vector<double>{3.0, 6.0}));
}

TEST_F(MaterialEffectsTest, RestartingALoopLeavesOneLoopRunning) {
    UGUIFlowlight* light = MakeFlowlight();
    int old = 0, now = 0;
    light->PlayLoopAnim(1.0f, 1.0f, 0.0f, [&] { ++old; });
    Run(0.5);
    light->PlayLoopAnim(1.0f, 1.0f, 0.0f, [&] { ++now; });
    EXPECT_EQ(old, 0);  // the cut sweep does not report
    Run(1.0);
    EXPECT_EQ(now, 1);
    Run(4.0);
    EXPECT_EQ(now, 3);
    EXPECT_EQ(old, 0);
    EXPECT_EQ(tweens.activeCount(), 1u);
}

TEST_F(MaterialEffectsTest, StopLoopAnimEndsTheLoopAndForgetsTheAction) {
    UGUIFlowlight* light = MakeFlowlight();
    int done = 0;
    light->PlayLoopAnim(1.0f, 0.5f, 0.0f, [&] { ++done; });
    Run(1.25);
    light->StopLoopAnim();
    EXPECT_FALSE(light->isLoop);
    EXPECT_FALSE(light->onComplete);
    EXPECT_FLOAT_EQ(light->delayTime, 0.0f);
    EXPECT_FALSE(light->sequence());
    EXPECT_FLOAT_EQ(light->moveTime, 1.0f);  // the kill moved the sweep to its end
    light->OnComplete();
    Run(5.0);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(tweens.activeCount(), 0u);
}

TEST_F(MaterialEffectsTest, ClearAndDisablingStopTheLoopForGood) {
    for (bool disable : {false, true}) {
        SCOPED_TRACE(disable ? "disabled" : "Clear");
        UGUIFlowlight* light = MakeFlowlight();
        int done = 0;
        light->PlayLoopAnim(1.0f, 0.5f, 0.0f, [&] { ++done; });
        Run(0.5);
        if (disable)
            light->SetEnabled(false);
        else
            light->Clear();
        Run(5.0);
        EXPECT_EQ(done, 0);
        EXPECT_FALSE(light->isLoop);
        EXPECT_FALSE(light->sequence());
        EXPECT_EQ(image->material() == nullptr, !disable);
        scene.DestroyImmediate(light);
    }
}

TEST_F(MaterialEffectsTest, TestAnimMakesAMaterialFromItsShader) {
    auto* light = imageObject->AddComponent<UGUIFlowlight>();
    light->shader = engine::Shader::Find("flow light");
    light->testMoveTime = 0.25f;
    light->TestAnim();
    ASSERT_NE(light->imageMat, nullptr);
    EXPECT_EQ(light->imageMat->effect(), engine::ShaderEffect::FlowLight);
    Run(0.25);
    EXPECT_FLOAT_EQ(light->imageMat->GetFloat("_MoveTime"), 1.0f);
}

TEST_F(MaterialEffectsTest, ABrightnessPulseSwingsBetweenOneAndTheTop) {
    auto* pulse = imageObject->AddComponent<UGUIColorEffect>();
    auto material = engine::Material::Create("brightness");
    pulse->SetMat(material);
    pulse->SetBrightValue(1.0f);
    pulse->StartAnim();
    EXPECT_FLOAT_EQ(pulse->targetBrightValue, 1.5f);
    Run(0.25);
    EXPECT_NEAR(material->GetFloat("_Brightness"), 1.25f, 1e-5f);
    Run(0.25);
    EXPECT_NEAR(pulse->BrightValue(), 1.5f, 1e-5f);
    Run(0.375);
    EXPECT_NEAR(pulse->BrightValue(), 1.125f, 1e-5f);
    Run(0.125);
    EXPECT_NEAR(pulse->BrightValue(), 1.0f, 1e-5f);

    Run(0.25);
    pulse->EndAnim();
    const float held = pulse->BrightValue();
    EXPECT_NEAR(held, 1.25f, 1e-5f);
    Run(1.0);
    EXPECT_FLOAT_EQ(pulse->BrightValue(), held);
    EXPECT_FLOAT_EQ(material->GetFloat("_Brightness"), held);
}

TEST_F(MaterialEffectsTest, GreyCoversActiveGraphicsBelowAndNormalRestoresTheDefault) {
    engine::GameObject* label = scene.CreateObject("Label", imageObject, true);
    auto* text = label->AddComponent<engine::Text>();
    engine::GameObject* hidden = scene.CreateObject("Hidden", imageObject, true);
    auto* hiddenImage = hidden->AddComponent<engine::Image>();
    auto own = engine::Material::Create("brightness");
    hiddenImage->SetMaterial(own);
    hidden->SetActive(false);

    auto* grey = imageObject->AddComponent<UGUIGrey>();
    ASSERT_NE(grey->GreyShader, nullptr);
    grey->SetGrey();
    ASSERT_NE(image->material(), nullptr);
    EXPECT_EQ(image->material()->effect(), engine::ShaderEffect::Grey);
    EXPECT_EQ(text->material(), image->material());
    EXPECT_EQ(hiddenImage->material(), own);
    auto first = image->material();
    grey->SetGrey();
    EXPECT_NE(image->material(), first);  // a fresh material every time

    grey->SetNormal();
    EXPECT_EQ(&image->materialForRendering(), engine::Material::DefaultUI().get());
    EXPECT_EQ(&text->materialForRendering(), engine::Material::DefaultUI().get());
    EXPECT_EQ(hiddenImage->material(), own);

    testing::CapturedLog log;
    grey->GreyShader = nullptr;
    grey->SetGrey();
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "Gery shader is null..."), 1);
    EXPECT_EQ(&image->materialForRendering(), engine::Material::DefaultUI().get());
}

}  // namespace
}  // namespace quell
