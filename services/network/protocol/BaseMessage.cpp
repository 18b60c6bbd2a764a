/*
 * Builds a request's address and body text. The query lives in mForms, which GetUrl updates on
 * each call before joining it to the base address and path, so asking for the address changes the
 * message.
 */
#include "services/network/protocol/BaseMessage.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "data/time/TimeManager.h"
#include "services/network/NetworkManager.h"
#include "services/network/protocol/MsgDefine.h"
#include "services/platform/SDKMgr.h"

namespace quell {

std::string BaseMessage::Url() const {
    return NetworkManager::Instance().GetURL();
}

void BaseMessage::OnResponse(const std::string& response) {
    if (onResponseAction) onResponseAction(*this, response);
}

// Starting from empty forms, a time stamp of 5 and no version code give
// "?ts=5&version=1.0.0&resource=1" after the path; forms set earlier by the caller come before
// these.
std::string BaseMessage::GetUrl() {
    SetForms(NetDefine::MSGKEY_UTS_TIME, std::to_string(TimeManager::GetTimeStamp(true)));
    std::string version = SDKMgr::GetVersionCode();
    SetForms(NetDefine::MSGKEY_VERSION, version.empty() ? "1.0.0" : version);
    SetForms(NetDefine::MSGKEY_RESOURCE, "1");
    return Url() + getRequestURI() + "?" + JoinParams(mForms);
}

// Replacing a value in place keeps each key single and its position unchanged.
void BaseMessage::SetForms(std::string_view key, std::string_view value) {
    auto it =
        std::find_if(mForms.begin(), mForms.end(), [key](const auto& pair) { return pair.first == key; });
    if (it != mForms.end())
        it->second = value;
    else
        mForms.emplace_back(std::string(key), std::string(value));
}

std::string BaseMessage::JoinParams(const Forms& forms) {
    std::string joined;
    for (const auto& [key, value] : forms) {
        if (!joined.empty()) joined += '&';
        joined += key + "=" + value;
    }
    return joined;
}

// A message without parts gives "[]", not an empty text.
std::string CommonPostMessage::GetData() const {
    nlohmann::ordered_json batch = nlohmann::ordered_json::array();
    for (const MessagePart& part : messageParts) batch.push_back(part.GetContents());
    return batch.dump();
}

}  // namespace quell
