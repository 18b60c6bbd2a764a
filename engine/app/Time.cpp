#include "engine/app/Time.h"

#include <algorithm>

namespace engine {

float Time::deltaTime_ = 0.0f;
float Time::unscaledDeltaTime_ = 0.0f;
double Time::time_ = 0.0;
double Time::unscaledTime_ = 0.0;
double Time::realtime_ = 0.0;
std::int64_t Time::frameCount_ = 0;
float Time::timeScale_ = 1.0f;
float Time::maximumDeltaTime_ = 1.0f / 3.0f;

void Time::Advance(double realNow, float unscaledDelta) {
    // A long stall (a debugger, a slow disk) must not teleport the game: clamp the step.
    unscaledDelta = std::clamp(unscaledDelta, 0.0f, maximumDeltaTime_);
    realtime_ = realNow;
    unscaledDeltaTime_ = unscaledDelta;
    deltaTime_ = unscaledDelta * timeScale_;
    unscaledTime_ += unscaledDelta;
    time_ += deltaTime_;
    ++frameCount_;
}

void Time::Reset() {
    deltaTime_ = unscaledDeltaTime_ = 0.0f;
    time_ = unscaledTime_ = realtime_ = 0.0;
    frameCount_ = 0;
    timeScale_ = 1.0f;
}

}  // namespace engine
