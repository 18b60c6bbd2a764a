#pragma once

#include <nlohmann/json_fwd.hpp>

namespace quell {

// How proposals are made while a range of the round's plan is active: easy ones that complete a
// pair, or hard ones that bring what the board has least of, every few placed pieces.
struct DifficultyStrategy {
    int id = 0;
    bool isEasy = true;
    // Pieces between two proposals: drawn from [interval - randomness, interval + randomness - 1].
    int interval = 0;
    int randomness = 0;
    // Relative weights of a one-die and a two-dice proposal.
    int lowLevelWeight = 1;
    int highLevelWeight = 1;
};

void from_json(const nlohmann::json& in, DifficultyStrategy& strategy);

}  // namespace quell
