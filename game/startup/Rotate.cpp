/*
 * Start copies the node's angles, and Update advances the stored y and writes all three back; a
 * frame of 0.02 s adds 2 degrees.
 */
#include "game/startup/Rotate.h"

#include "engine/app/Time.h"
#include "engine/scene/Transform.h"

namespace quell {

void Rotate::Start() {
    angle = transform().eulerAngles();
}

void Rotate::Update() {
    angle.y += kDegreesPerSecond * engine::Time::deltaTime();
    transform().SetEulerAngles(angle);
}

}  // namespace quell
