/*
 * Converts one saved dice to and from a JSON object, with the seal stored as its enumeration
 * number, so renumbering SealType would change the meaning of existing saves.
 */
#include "data/types/DiceData.h"

#include <nlohmann/json.hpp>

#include "data/types/JsonFields.h"

namespace quell {

void to_json(nlohmann::json& out, const DiceData& dice) {
    out = nlohmann::json{{"number", dice.number},
                         {"row", dice.row},
                         {"col", dice.col},
                         {"frozen", dice.frozen},
                         {"sealType", static_cast<int>(dice.sealType)}};
}

void from_json(const nlohmann::json& in, DiceData& dice) {
    dice = DiceData{};
    ReadField(in, "number", dice.number);
    ReadField(in, "row", dice.row);
    ReadField(in, "col", dice.col);
    ReadField(in, "frozen", dice.frozen);
    // Starts at 0, so a dice saved without sealType gets SealType::None.
    int seal = 0;
    ReadField(in, "sealType", seal);
    dice.sealType = static_cast<SealType>(seal);
}

}  // namespace quell
