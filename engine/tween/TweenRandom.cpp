#include "engine/tween/TweenRandom.h"

namespace engine {

float SeededTweenRandom::Range(float min, float max) {
    if (!(max > min)) return min;
    return std::uniform_real_distribution<float>(min, max)(generator_);
}

}  // namespace engine
