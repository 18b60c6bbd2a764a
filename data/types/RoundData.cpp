/*
 * Converts a round snapshot to and from JSON, handing the dice list to DiceData's converters and
 * the booster map to the number-keyed helpers.
 */
#include "data/types/RoundData.h"

#include <nlohmann/json.hpp>

#include "data/types/JsonFields.h"

namespace quell {

void to_json(nlohmann::json& out, const RoundData& round) {
    out = nlohmann::json{{"diceDatas", round.diceDatas},
                         {"currentDices", round.currentDices},
                         {"nextDices", round.nextDices},
                         {"propRoundUseDict", NumberKeyedMapToJson(round.propRoundUseDict)},
                         {"score", round.score},
                         {"nextScore", round.nextScore},
                         {"nearlyMaxCount", round.nearlyMaxCount}};
}

void from_json(const nlohmann::json& in, RoundData& round) {
    round = RoundData{};
    ReadField(in, "diceDatas", round.diceDatas);
    ReadField(in, "currentDices", round.currentDices);
    ReadField(in, "nextDices", round.nextDices);
    // The library reads a std::map with int keys from an array of pairs, not from an object, so
    // this member needs the helper: {"2": 3} becomes key 2 with value 3, while a key like "2x"
    // throws.
    if (auto it = in.find("propRoundUseDict"); it != in.end() && !it->is_null()) {
        round.propRoundUseDict = NumberKeyedMapFromJson<int, int>(*it);
    }
    ReadField(in, "score", round.score);
    ReadField(in, "nextScore", round.nextScore);
    ReadField(in, "nearlyMaxCount", round.nearlyMaxCount);
}

}  // namespace quell
