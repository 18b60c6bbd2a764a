#pragma once

#include <nlohmann/json_fwd.hpp>

namespace quell {

// The difficulty regulation's memory across rounds: its count of refused draws and, per group of
// easy levels, a use counter and the round from which the group may be drawn again.
struct DiffHistory {
    int protectTime = 0;
    int nextDiff1Round = 0;
    int nextDiff2RoundIndex = 0;
    int nextDiff2Round = 0;
    int nextDiff3RoundIndex = 0;
    int nextDiff3Round = 0;

    bool operator==(const DiffHistory&) const = default;
};

void to_json(nlohmann::json& out, const DiffHistory& history);
void from_json(const nlohmann::json& in, DiffHistory& history);

}  // namespace quell
