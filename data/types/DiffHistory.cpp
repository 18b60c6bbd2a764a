/*
 * Saves the difficulty memory as a flat JSON object and restores it, with zero for members that
 * are absent or null.
 */
#include "data/types/DiffHistory.h"

#include <nlohmann/json.hpp>

#include "data/types/JsonFields.h"

namespace quell {

void to_json(nlohmann::json& out, const DiffHistory& history) {
    out = nlohmann::json{{"protectTime", history.protectTime},
                         {"nextDiff1Round", history.nextDiff1Round},
                         {"nextDiff2RoundIndex", history.nextDiff2RoundIndex},
                         {"nextDiff2Round", history.nextDiff2Round},
                         {"nextDiff3RoundIndex", history.nextDiff3RoundIndex},
                         {"nextDiff3Round", history.nextDiff3Round}};
}

void from_json(const nlohmann::json& in, DiffHistory& history) {
    // The reset comes before the reads because ReadField leaves a field alone when its member is
    // missing; without it, a reused target would mix its old counters with the loaded ones.
    history = DiffHistory{};
    ReadField(in, "protectTime", history.protectTime);
    ReadField(in, "nextDiff1Round", history.nextDiff1Round);
    ReadField(in, "nextDiff2RoundIndex", history.nextDiff2RoundIndex);
    ReadField(in, "nextDiff2Round", history.nextDiff2Round);
    ReadField(in, "nextDiff3RoundIndex", history.nextDiff3RoundIndex);
    ReadField(in, "nextDiff3Round", history.nextDiff3Round);
}

}  // namespace quell
