#pragma once

#include <cstdint>
#include <random>

namespace engine {

// Where shakes draw their directions from. Tests pass a scripted source; the engine's default is
// seeded so that a run can be replayed.
class TweenRandom {
public:
    virtual ~TweenRandom() = default;
    // Uniform in [min, max).
    virtual float Range(float min, float max) = 0;
};

class SeededTweenRandom : public TweenRandom {
public:
    explicit SeededTweenRandom(std::uint32_t seed = 0x7e3779b9u) : generator_(seed) {}
    float Range(float min, float max) override;

private:
    std::mt19937 generator_;
};

}  // namespace engine
