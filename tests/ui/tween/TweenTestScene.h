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
#include "tests/support/SteppedApp.h"
#include "ui/tween/TweenTypes.h"
#include "ui/tween/UGUITweener.h"

namespace quell::testing {

// A running application stepping a quarter of a second a frame (exact in binary, so factors
// compare exactly).
class TweenScene : public SteppedApp {
protected:
    static constexpr double kDt = 0.25;

    TweenScene() : SteppedApp(kDt) {}
    void SetUp() override { RegisterTweenTypes(); }

    engine::GameObject* Node(const std::string& name = "Node", bool rect = false) {
        return scene().CreateObject(name, nullptr, rect);
    }
};

// Keeps every sample it is handed.
class RecordingTween : public UGUITweener {
public:
    void OnUpdate(float factor, bool isFinished) override { samples.emplace_back(factor, isFinished); }
    float last() const { return samples.empty() ? -1.0f : samples.back().first; }

    std::vector<std::pair<float, bool>> samples;
};

}  // namespace quell::testing
