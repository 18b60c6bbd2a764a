/*
 * Writes each request payload as one JSON object, replacing whatever out held. A braced list whose
 * entries are all pairs starting with a text becomes an object, and ordered_json keeps the members
 * in the order written here.
 */
#include "services/network/protocol/RequestRecords.h"

#include <nlohmann/json.hpp>

namespace quell {

// Gives "{}" for a record without fields; a json value left untouched would be sent as null.
void CSBaseData::Write(nlohmann::ordered_json& out) const {
    out = nlohmann::ordered_json::object();
}

void CSTouristLoginData::Write(nlohmann::ordered_json& out) const {
    out = {{"device", device}, {"country", country}, {"language", language},
           {"os", os},         {"model", model},     {"timezone", timezone}};
}

void CSFacebookLoginData::Write(nlohmann::ordered_json& out) const {
    out = {{"device", device},   {"facebook", facebook}, {"accessToken", accessToken},
           {"country", country}, {"language", language}, {"os", os},
           {"model", model},     {"timezone", timezone}};
}

void CSFacebookBindData::Write(nlohmann::ordered_json& out) const {
    out = {{"facebook", facebook}, {"accessToken", accessToken}};
}

// The progress fields go straight into the payload object, with no "data" member around them.
void CSUploadPayload::Write(nlohmann::ordered_json& out) const {
    out = {{"round", data.round},           {"wheelNum", data.wheelNum},
           {"propUndo", data.propUndo},     {"propHammer", data.propHammer},
           {"propMagnet", data.propMagnet}, {"propNext", data.propNext},
           {"guideStep", data.guideStep},   {"achievementScore", data.achievementScore},
           {"groupId", data.groupId}};
}

void CSIphoneLoginData::Write(nlohmann::ordered_json& out) const {
    out = {{"device", device}, {"ios", ios},     {"country", country},  {"language", language},
           {"os", os},         {"model", model}, {"timezone", timezone}};
}

// The double braces matter: with a single pair of them this would be the array ["ios", value].
void CSIOSBindData::Write(nlohmann::ordered_json& out) const {
    out = {{"ios", ios}};
}

}  // namespace quell
