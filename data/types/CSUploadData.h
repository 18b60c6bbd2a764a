#pragma once

#include <nlohmann/json_fwd.hpp>

namespace quell {

// The player's progress as it is uploaded to the server, and as the device keeps copies of it.
struct CSUploadData {
    int round = 0;
    int wheelNum = 0;
    int propUndo = 0;
    int propHammer = 0;
    int propMagnet = 0;
    int propNext = 0;
    int guideStep = 0;
    int achievementScore = 0;
    int groupId = 0;

    bool operator==(const CSUploadData&) const = default;
};

void to_json(nlohmann::json& out, const CSUploadData& data);
void from_json(const nlohmann::json& in, CSUploadData& data);

}  // namespace quell
