#pragma once

#include "engine/anim/AnimationCurve.h"

namespace quell {

// A curve and a duration for a code-driven animation.
class AnimationParam {
public:
    engine::AnimationCurve AnimationCurve;
    float Duration = 0.0f;
};

}  // namespace quell
