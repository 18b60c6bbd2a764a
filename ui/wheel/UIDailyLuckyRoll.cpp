/*
 * Spins the wheel by a small state machine that Update steps each frame. StartRoll stores the
 * resting angle and begins the speed-up, which runs until StopRoll switches to the slow-down. Both
 * phases share tempAngle: the speed-up records the wheel's angle there, and the slow-down eases it
 * toward the target. Turning is toward negative angles throughout.
 */
#include "ui/wheel/UIDailyLuckyRoll.h"

#include <algorithm>
#include <cmath>
#include <string>

#include <glm/gtc/quaternion.hpp>

#include "core/audio/AudioConst.h"
#include "core/audio/AudioManager.h"
#include "core/log/QLog.h"
#include "engine/app/Time.h"
#include "engine/scene/Transform.h"

namespace quell {

namespace {

constexpr float kRestTolerance = 1.0f;  // degrees
constexpr float kExtraTurns = 720.0f;   // degrees the slow-down target lies past the segment

glm::quat AboutZ(float degrees) {
    return glm::angleAxis(glm::radians(degrees), glm::vec3(0.0f, 0.0f, 1.0f));
}

// The wheel lies flat in the screen, so its world rotation is a turn about z alone: 0 to 360.
float WorldZAngle(const engine::Transform& t) {
    const glm::quat q = t.rotation();
    // The half-angle form gives -360 to 360, so a quarter turn backward comes out as -90 and is
    // wrapped to 270.
    float degrees = glm::degrees(2.0f * std::atan2(q.z, q.w));
    degrees = std::fmod(degrees, 360.0f);
    if (degrees < 0.0f) degrees += 360.0f;
    return degrees;
}

}  // namespace

float UIDailyLuckyRoll::GetAngleZByIndex(int index, int total) {
    if (total <= 0) return 0.0f;
    // With 8 segments, index 2 rests at -90 degrees.
    return -360.0f / static_cast<float>(total) * static_cast<float>(index);
}

void UIDailyLuckyRoll::StartRoll(int resultIndex, int totalCount) {
    if (totalCount <= 0) {
        // No segment to rest on: the slow-down would never end.
        QLog::Error("UIDailyLuckyRoll StartRoll: no segments, count=" + std::to_string(totalCount));
        return;
    }
    rollState = ERollState::SpeedUp;
    endAngle = GetAngleZByIndex(resultIndex, totalCount);
    speed = 0.0f;
}

void UIDailyLuckyRoll::StopRoll(std::function<void()> callback) {
    rollState = ERollState::SpeedDown;
    finishCallback = std::move(callback);
}

void UIDailyLuckyRoll::Clear() {
    rollState = ERollState::None;
    finishCallback = nullptr;
    speed = 0.0f;
    endAngle = 0.0f;
    transform().SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    tempAngle = 0.0f;
}

void UIDailyLuckyRoll::Update() {
    const float dt = engine::Time::deltaTime();
    switch (rollState) {
        case ERollState::SpeedUp:
            SpeedUp(dt);
            break;
        case ERollState::SpeedDown:
            SpeedDown(dt);
            break;
        case ERollState::None:
        case ERollState::End:
            break;
    }
}

void UIDailyLuckyRoll::SpeedUp(float dt) {
    // Speed grows by 1 per frame, so the default maximum takes 100 frames; at 100 the wheel turns
    // 1000 degrees per second.
    speed = std::min(speed + 1.0f, MaxSpeed);
    engine::Transform& t = transform();
    t.SetLocalRotation(t.localRotation() * AboutZ(-(speed * dt * 10.0f)));
    // This puts the angle between -360 and 0. For a valid index the target is -720 or lower, which
    // leaves at least one full turn for the slow-down.
    tempAngle = WorldZAngle(t) - 360.0f;
    soundTimer += dt;
    if (soundTimer > kSoundInterval) {
        soundTimer = 0.0f;
        PlayTick();
    }
}

void UIDailyLuckyRoll::SpeedDown(float dt) {
    const float target = endAngle - kExtraTurns;
    // Each frame covers a share of the remaining gap: at dt = 0.02 it is 4 percent, so 900 degrees
    // shrink by 36. The clamp stops a long frame from overshooting.
    tempAngle += (target - tempAngle) * std::clamp(2.0f * dt, 0.0f, 1.0f);
    transform().SetRotation(AboutZ(tempAngle));
    // The gap shrinks by a share each time, so rest is judged by a tolerance, not by equality.
    if (std::fabs(tempAngle - target) > kRestTolerance) return;
    rollState = ERollState::End;
    // Dropped before it runs, so a callback that starts the next spin keeps it.
    std::function<void()> done = std::move(finishCallback);
    finishCallback = nullptr;
    // The state is settled before the callback, so a StartRoll made inside it is not overwritten.
    rollState = ERollState::None;
    if (done) done();
}

void UIDailyLuckyRoll::PlayTick() {
    AudioManager::Instance().PlaySound(AudioConst::SPIN_WHEEL);
}

}  // namespace quell
