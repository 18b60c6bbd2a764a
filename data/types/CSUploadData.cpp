/*
 * Converts the progress record to and from a JSON object. Each member name is spelled once for
 * writing and once for reading; if the two differ, the field silently loads as zero instead of
 * failing.
 */
#include "data/types/CSUploadData.h"

#include <nlohmann/json.hpp>

#include "data/types/JsonFields.h"

namespace quell {

void to_json(nlohmann::json& out, const CSUploadData& data) {
    out = nlohmann::json{{"round", data.round},           {"wheelNum", data.wheelNum},
                         {"propUndo", data.propUndo},     {"propHammer", data.propHammer},
                         {"propMagnet", data.propMagnet}, {"propNext", data.propNext},
                         {"guideStep", data.guideStep},   {"achievementScore", data.achievementScore},
                         {"groupId", data.groupId}};
}

void from_json(const nlohmann::json& in, CSUploadData& data) {
    // Starting from a blank record keeps a reused target's old values from surviving where the
    // JSON lacks a member.
    data = CSUploadData{};
    ReadField(in, "round", data.round);
    ReadField(in, "wheelNum", data.wheelNum);
    ReadField(in, "propUndo", data.propUndo);
    ReadField(in, "propHammer", data.propHammer);
    ReadField(in, "propMagnet", data.propMagnet);
    ReadField(in, "propNext", data.propNext);
    ReadField(in, "guideStep", data.guideStep);
    ReadField(in, "achievementScore", data.achievementScore);
    ReadField(in, "groupId", data.groupId);
}

}  // namespace quell
