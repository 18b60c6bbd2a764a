#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "core/log/LogAgent.h"
#include "engine/app/Application.h"
#include "engine/app/Clocks.h"
#include "engine/app/Time.h"
#include "tests/support/CapturedLog.h"
#include "tests/support/SteppedApp.h"

namespace quell::testing {

// The stepped application with frames of 0.1 s, on game time and on real time alike, and every
// engine log line captured. The logging library starts afresh.
class AppFixture : public SteppedApp {
protected:
    static constexpr double kFrame = 0.1;

    AppFixture() : SteppedApp(kFrame) { LogAgent::Release(); }

    ~AppFixture() override {
        LogAgent::Release();
        app.reset();
    }

    CapturedLog log;
};

}  // namespace quell::testing
