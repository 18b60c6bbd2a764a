#include "game/startup/LinearInterpolator.h"

#include <cmath>

namespace quell {

LinearInterpolator::LinearInterpolator(float speed) {
    SetSpeed(speed);
}

void LinearInterpolator::SetSpeed(float value) {
    speed = std::fabs(value);
}

void LinearInterpolator::Advance(float dt) {
    if (dest == cur) return;
    const float direction = dest > cur ? 1.0f : -1.0f;
    const float next = cur + speed * direction * dt;
    // Still strictly short of the destination on the side we came from: keep going; else land.
    const bool short_ = direction > 0.0f ? next < dest : next > dest;
    cur = short_ ? next : dest;
}

}  // namespace quell
