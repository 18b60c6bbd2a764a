/*
 * Start measures the radius and Update moves the node along the circle by the frame time. Both
 * first ask Ready, so a node without a centre stays where it is.
 */
#include "game/startup/RoundAction.h"

#include <cmath>

#include <glm/geometric.hpp>

#include "core/log/QLog.h"
#include "engine/app/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace quell {

namespace {

constexpr float kDegToRad = 0.017453292f;

}  // namespace

bool RoundAction::Ready() {
    if (aroundPoint) return true;
    // Update asks every frame, so the flag keeps the warning to one per component.
    if (!warned_) {
        warned_ = true;
        QLog::Warning("RoundAction: no point to circle around on {0}", gameObject().name());
    }
    return false;
}

void RoundAction::Start() {
    if (!Ready()) return;
    const glm::vec3 centre = aroundPoint->position();
    // Must be measured before the node is moved below, since Update uses this distance from then
    // on.
    aroundRadius = glm::distance(centre, transform().position());
    const glm::vec3 forward = aroundPoint->rotation() * glm::vec3(0.0f, 0.0f, 1.0f);
    transform().SetPosition({forward.x * aroundRadius, centre.y, forward.z * aroundRadius});
}

void RoundAction::Update() {
    if (!Ready()) return;
    angled += std::fmod(angularSpeed * engine::Time::deltaTime(), 360.0f);
    const float a = angled * kDegToRad;
    const glm::vec3 p = aroundPoint->position();
    // The centre is read each frame, so the circle follows a moving point. Angle 0 gives p.y +
    // radius, straight above; 90 degrees gives p.x + radius.
    transform().SetPosition({p.x + aroundRadius * std::sin(a), p.y + aroundRadius * std::cos(a), p.z});
}

}  // namespace quell
