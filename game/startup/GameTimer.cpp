/*
 * Engine frame time is read afresh on each call; only the scale is stored.
 */
#include "game/startup/GameTimer.h"

#include "engine/app/Time.h"

namespace quell {

float GameTimer::ScaledDeltaTime() {
    return engine::Time::deltaTime() * timeScale;
}

float GameTimer::DeltaTime() {
    return engine::Time::deltaTime();
}

}  // namespace quell
