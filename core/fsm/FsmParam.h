#pragma once

#include <array>
#include <optional>

namespace quell {

// A parameter a state machine borrows from a pool; Release gives it back.
class FsmParamBase {
public:
    virtual ~FsmParamBase() = default;
    virtual void Release() = 0;
};

// Up to three borrowed parameters of a machine. The slots do not own them: their pools do.
class FsmParam {
public:
    static constexpr int MaxParamCount = 3;

    // Releases every parameter held and drops the slots.
    void ReleaseAll();

    std::optional<std::array<FsmParamBase*, MaxParamCount>> values{std::in_place};
};

}  // namespace quell
