#pragma once

#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "core/log/LogAgent.h"
#include "engine/app/Application.h"
#include "engine/app/Clocks.h"
#include "engine/app/Time.h"
#include "tests/support/CapturedLog.h"

namespace quell::testing {

// A running application on a temporary data folder: frames of 0.1 s, on game time and on real
// time alike, and every engine log line captured. The logging library starts afresh.
class AppFixture : public ::testing::Test {
protected:
    static constexpr double kFrame = 0.1;

    AppFixture() {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // One folder per process, so two test runs at once (or two test programs) keep apart.
        dataDir = std::filesystem::temp_directory_path() /
                  ("quell-core-backbone-" + std::to_string(::getpid())) /
                  (std::string(info->test_suite_name()) + "." + info->name());
        std::filesystem::remove_all(dataDir);
        auto frameClock = std::make_unique<engine::ManualFrameClock>();
        clock = frameClock.get();
        engine::ApplicationConfig config;
        config.dataDir = dataDir;
        config.fixedDeltaTime = kFrame;
        app = std::make_unique<engine::Application>(config, std::move(frameClock));
        LogAgent::Release();
    }

    ~AppFixture() override {
        LogAgent::Release();
        app.reset();
        std::error_code ec;
        std::filesystem::remove_all(dataDir, ec);
    }

    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            clock->Advance(kFrame);
            app->Step();
        }
    }

    engine::Scene& scene() { return app->scene(); }

    CapturedLog log;
    std::filesystem::path dataDir;
    engine::ManualFrameClock* clock = nullptr;
    std::unique_ptr<engine::Application> app;
};

}  // namespace quell::testing
