/*
 * Turns a tap into a queued press and release that Step passes to the pointer tracker in order,
 * one per call, and finds the screen point of a UI rectangle to aim at.
 */
#include "game/autoplay/BotFinger.h"

#include "engine/input/PointerTracker.h"
#include "engine/scene/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Canvas.h"

namespace quell {

BotFinger::BotFinger(engine::PointerTracker& pointers, int fingerId)
    : pointers_(pointers), fingerId_(fingerId) {}

void BotFinger::Tap(glm::vec2 at) {
    // Press and release go out in separate Step calls, so idle() turns true only after the second.
    steps_.push_back({Kind::Down, at});
    steps_.push_back({Kind::Up, at});
}

void BotFinger::Step() {
    if (steps_.empty()) return;
    Action action = steps_.front();
    steps_.pop_front();
    switch (action.kind) {
        case Kind::Down:
            pointers_.FingerDown(fingerId_, action.at);
            break;
        case Kind::Up:
            pointers_.FingerUp(fingerId_, action.at);
            break;
    }
}

glm::vec2 BotFinger::ScreenCenter(const engine::RectTransform& rect) {
    auto corners = rect.GetWorldCorners();
    // Corners 0 and 2 are diagonal, so their mean is the middle even of a rotated rectangle.
    glm::vec3 centre = (corners[0] + corners[2]) * 0.5f;
    const auto* canvas = rect.gameObject().GetComponentInParent<engine::Canvas>();
    const engine::Camera* camera = canvas ? canvas->renderCamera() : nullptr;
    if (!camera) return {centre.x, centre.y};
    glm::vec3 screen = camera->WorldToScreenPoint(centre);
    return {screen.x, screen.y};
}

}  // namespace quell
