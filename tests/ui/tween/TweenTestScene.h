#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/app/Application.h"
#include "engine/app/Clocks.h"
#include "engine/scene/Scene.h"
#include "ui/tween/TweenTypes.h"
#include "ui/tween/UGUITweener.h"

namespace quell::testing {

// A running application stepping a quarter of a second a frame (exact in binary, so factors
// compare exactly).
class TweenScene : public ::testing::Test {
protected:
    static constexpr double kDt = 0.25;

    void SetUp() override {
        RegisterTweenTypes();
        engine::ApplicationConfig config;
        config.dataDir = std::filesystem::temp_directory_path() / "quell-tween-test";
        config.fixedDeltaTime = kDt;
        app = std::make_unique<engine::Application>(config, std::make_unique<engine::ManualFrameClock>());
    }

    engine::Scene& scene() { return app->scene(); }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) app->Step();
    }
    engine::GameObject* Node(const std::string& name = "Node", bool rect = false) {
        return scene().CreateObject(name, nullptr, rect);
    }

    std::unique_ptr<engine::Application> app;
};

// Keeps every sample it is handed.
class RecordingTween : public UGUITweener {
public:
    void OnUpdate(float factor, bool isFinished) override { samples.emplace_back(factor, isFinished); }
    float last() const { return samples.empty() ? -1.0f : samples.back().first; }

    std::vector<std::pair<float, bool>> samples;
};

}  // namespace quell::testing
