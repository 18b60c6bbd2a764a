#pragma once

#include <cstdint>

#include "engine/object/Random.h"

namespace engine {

// Where shakes draw their directions from. Tests pass a scripted source; the engine's default is
// seeded so that a run can be replayed.
class TweenRandom {
public:
    virtual ~TweenRandom() = default;
    // Uniform in [min, max).
    virtual float Range(float min, float max) = 0;
};

// The tweens' stream of the engine generator.
class SeededTweenRandom : public TweenRandom {
public:
    explicit SeededTweenRandom(std::uint32_t seed = 0x7e3779b9u);
    float Range(float min, float max) override;

private:
    Random random_;
};

}  // namespace engine
