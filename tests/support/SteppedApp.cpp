#include "tests/support/SteppedApp.h"

namespace quell::testing {

SteppedApp::SteppedApp(double frameSeconds, bool fixedStep) : frameSeconds(frameSeconds) {
    auto frameClock = std::make_unique<engine::ManualFrameClock>();
    clock = frameClock.get();
    engine::ApplicationConfig config;
    config.dataDir = dataDir;
    if (fixedStep) config.fixedDeltaTime = frameSeconds;
    config.capFrameRate = false;  // tests step frames one by one and never wait for the display
    app = std::make_unique<engine::Application>(config, std::move(frameClock));
}

// The application goes before the folder it writes to.
SteppedApp::~SteppedApp() {
    app.reset();
}

void SteppedApp::AdvanceFrame(double seconds) {
    clock->Advance(seconds);
    app->Step();
}

void SteppedApp::Frames(int n) {
    for (int i = 0; i < n; ++i) AdvanceFrame(frameSeconds);
}

}  // namespace quell::testing
