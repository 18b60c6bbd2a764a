/*
 * Builds one message's JSON array; because absent records are skipped, an extra without a payload
 * takes index 3, where a payload would otherwise stand.
 */
#include "services/network/protocol/MessagePart.h"

#include <nlohmann/json.hpp>

namespace quell {

nlohmann::ordered_json MessagePart::GetContents() const {
    nlohmann::ordered_json contents = nlohmann::ordered_json::array({sequence, id, ts});
    for (const auto& record : {payload, extra}) {
        if (!record) continue;
        nlohmann::ordered_json object;
        record->Write(object);
        contents.push_back(std::move(object));
    }
    return contents;
}

}  // namespace quell
