#pragma once

#include <cstdint>
#include <memory>

#include <nlohmann/json_fwd.hpp>

#include "services/network/protocol/RequestRecords.h"

namespace quell {

// One message of a batch: sequence number, id, creation time and the payload records.
struct MessagePart {
    std::int32_t sequence = 0;
    std::int32_t id = 0;
    std::int64_t ts = 0;
    std::shared_ptr<const CSBaseData> payload;
    std::shared_ptr<const CSBaseData> extra;

    static int GetMessageType(std::int32_t id) { return id / 10000; }
    // [sequence, id, ts, payload?, extra?]: an absent record leaves no gap.
    nlohmann::ordered_json GetContents() const;
};

}  // namespace quell
