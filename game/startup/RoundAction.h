#pragma once

#include "engine/object/Ref.h"
#include "engine/scene/Component.h"

namespace engine {
class Transform;
}

namespace quell {

// Circles a decorative node around another in its plane, clockwise for a positive speed,
// starting straight above it.
class RoundAction : public engine::Component {
public:
    void Start() override;
    void Update() override;

    engine::Ref<engine::Transform> aroundPoint;  // set on the scene object
    float angularSpeed = 0.0f;                   // degrees per second, set on the scene object
    float aroundRadius = 0.0f;
    float angled = 0.0f;  // current angle, degrees

private:
    bool warned_ = false;
    bool Ready();
};

}  // namespace quell
