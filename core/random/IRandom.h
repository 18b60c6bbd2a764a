#pragma once

namespace quell {

// Where game code gets its randomness; tests install a scripted source instead.
class IRandom {
public:
    virtual ~IRandom() = default;

    // Uniform in [0, 1).
    virtual float NextFloat01() = 0;
    // Uniform in [minInclusive, maxExclusive); minInclusive when the range is empty.
    virtual int Range(int minInclusive, int maxExclusive) = 0;
    // Uniform in [minInclusive, maxInclusive], both ends reachable.
    virtual float Range(float minInclusive, float maxInclusive) = 0;
};

}  // namespace quell
