#pragma once

#include <map>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "data/types/DiceData.h"

namespace quell {

// One snapshot of a round: the board, both hands and the score state when it was taken.
struct RoundData {
    std::vector<DiceData> diceDatas;      // in the board's placement order
    std::vector<int> currentDices;        // the hand
    std::vector<int> nextDices;           // the next hand
    std::map<int, int> propRoundUseDict;  // booster uses since the previous snapshot, by kind
    int score = 0;
    int nextScore = 0;
    int nearlyMaxCount = 0;

    bool operator==(const RoundData&) const = default;
};

void to_json(nlohmann::json& out, const RoundData& round);
// Absent members keep their defaults; members of the wrong kind throw.
void from_json(const nlohmann::json& in, RoundData& round);

}  // namespace quell
