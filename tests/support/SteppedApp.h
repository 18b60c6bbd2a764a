#pragma once

#include <filesystem>
#include <memory>

#include <gtest/gtest.h>

#include "engine/app/Application.h"
#include "engine/app/Clocks.h"
#include "engine/scene/Scene.h"
#include "tests/support/TempFolder.h"

namespace quell::testing {

// A running application over a temporary data folder of its own, on a frame clock the test moves:
// each frame moves real time by its length, then runs. With `fixedStep` the game's time moves by
// the frame length too, whatever the clock says, so waits on either clock agree.
class SteppedApp : public ::testing::Test {
protected:
    explicit SteppedApp(double frameSeconds, bool fixedStep = true);
    ~SteppedApp() override;

    // One frame of `seconds` of real time.
    void AdvanceFrame(double seconds);
    // `n` frames of the fixture's length.
    void Frames(int n);
    engine::Scene& scene() { return app->scene(); }

    const double frameSeconds;
    TempFolder data;
    const std::filesystem::path dataDir = data.path();
    engine::ManualFrameClock* clock = nullptr;
    std::unique_ptr<engine::Application> app;
};

}  // namespace quell::testing
