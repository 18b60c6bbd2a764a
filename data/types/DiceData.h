#pragma once

#include <nlohmann/json_fwd.hpp>

#include "data/types/SealType.h"

namespace quell {

// The saved form of one dice on the board.
struct DiceData {
    int number = 0;
    int row = 0;
    int col = 0;
    bool frozen = false;
    SealType sealType = SealType::None;

    bool operator==(const DiceData&) const = default;
};

void to_json(nlohmann::json& out, const DiceData& dice);
// Absent members keep their defaults; members of the wrong kind throw.
void from_json(const nlohmann::json& in, DiceData& dice);

}  // namespace quell
