#pragma once

#include <cstdint>

namespace engine {

// The frame clock's readings for the current frame, as game code reads them. The Application
// advances them once per frame; tests step frames with a fixed delta.
class Time {
public:
    static float deltaTime() { return deltaTime_; }                  // scaled, seconds
    static float unscaledDeltaTime() { return unscaledDeltaTime_; }  // seconds
    static double time() { return time_; }                           // scaled time since start
    static double unscaledTime() { return unscaledTime_; }
    static double realtimeSinceStartup() { return realtime_; }  // runs while paused too
    static std::int64_t frameCount() { return frameCount_; }
    static float timeScale() { return timeScale_; }
    static void SetTimeScale(float scale) { timeScale_ = scale < 0.0f ? 0.0f : scale; }
    static float maximumDeltaTime() { return maximumDeltaTime_; }
    static void SetMaximumDeltaTime(float seconds) { maximumDeltaTime_ = seconds; }

    // Called by the frame loop (and by tests that drive phases by hand).
    static void Advance(double realNow, float unscaledDelta);
    static void Reset();

private:
    static float deltaTime_;
    static float unscaledDeltaTime_;
    static double time_;
    static double unscaledTime_;
    static double realtime_;
    static std::int64_t frameCount_;
    static float timeScale_;
    static float maximumDeltaTime_;
};

}  // namespace engine
