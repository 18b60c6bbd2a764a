#pragma once

#include "engine/scene/Component.h"

namespace quell {

// Stretches its object horizontally by how much wider than 16:9 the screen is.
class AutoFixResolutionRatio : public engine::Component {
public:
    static constexpr float DefaultRatio = 16.0f / 9.0f;

    void UpdateResolutionRatio();
};

}  // namespace quell
