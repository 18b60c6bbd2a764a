#pragma once

#include <deque>
#include <utility>
#include <vector>

#include "core/random/IRandom.h"

namespace quell {

// A random source that gives the values it was told to, for tests and demos. Integer draws take
// the next scripted integer (clamped into the asked range), float draws the next scripted float;
// an exhausted script gives the lower bound. Every integer range asked for is recorded.
class ScriptedRandom : public IRandom {
public:
    ScriptedRandom() = default;
    explicit ScriptedRandom(std::vector<int> ints, std::vector<float> floats = {});

    void PushInt(int value) { ints_.push_back(value); }
    void PushFloat(float value) { floats_.push_back(value); }

    float NextFloat01() override;
    int Range(int minInclusive, int maxExclusive) override;
    float Range(float minInclusive, float maxInclusive) override;

    const std::vector<std::pair<int, int>>& intRequests() const { return intRequests_; }
    std::size_t intsLeft() const { return ints_.size(); }

private:
    std::deque<int> ints_;
    std::deque<float> floats_;
    std::vector<std::pair<int, int>> intRequests_;
};

// Installs a source as the shared generator for one scope.
class ScopedRandom {
public:
    explicit ScopedRandom(IRandom& source);
    ~ScopedRandom();
    ScopedRandom(const ScopedRandom&) = delete;
    ScopedRandom& operator=(const ScopedRandom&) = delete;

private:
    IRandom* previous_;
};

}  // namespace quell
