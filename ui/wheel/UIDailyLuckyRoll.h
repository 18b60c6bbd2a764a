#pragma once

#include <functional>

#include "engine/scene/Component.h"

namespace quell {

// The daily bonus wheel. The panel picks the winning segment first; the wheel speeds up, turns
// with a ticking sound until stopped, then slows down over at least one more full turn and rests
// on that segment. Segment i of n rests at -360 / n * i degrees about the wheel's z axis.
class UIDailyLuckyRoll : public engine::Component {
public:
    enum class ERollState { None = 0, SpeedUp = 1, SpeedDown = 2, End = 3 };

    static constexpr float kSoundInterval = 0.3f;  // seconds between ticks

    float MaxSpeed = 100.0f;
    float speed = 0.0f;
    float endAngle = 0.0f;  // degrees
    ERollState rollState = ERollState::None;
    std::function<void()> finishCallback;
    float soundTimer = 0.0f;
    float tempAngle = 0.0f;  // degrees, the wheel's angle as the spin tracks it

    // Starts a spin that ends on segment `resultIndex` of `totalCount`; a count below 1 is refused.
    void StartRoll(int resultIndex, int totalCount);
    // The top speed is reached: the panel takes the stop button only then.
    bool CanStop() const { return speed >= MaxSpeed; }
    // Slows down; `callback` runs once, when the wheel rests.
    void StopRoll(std::function<void()> callback);
    // Stops at once, without the callback, and turns the wheel back to 0.
    void Clear();

    static float GetAngleZByIndex(int index, int total);

    void Update() override;

private:
    void SpeedUp(float dt);
    void SpeedDown(float dt);
    void PlayTick();
};

}  // namespace quell
