#pragma once

#include <string>

#include <nlohmann/json_fwd.hpp>

#include "data/types/CSUploadData.h"

namespace quell {

// A request payload; writes its fields, in the wire order, as the members of one JSON object.
class CSBaseData {
public:
    virtual ~CSBaseData() = default;
    virtual void Write(nlohmann::ordered_json& out) const;
};

class CSTouristLoginData : public CSBaseData {
public:
    std::string device, country, language, os, model;
    int timezone = 0;
    void Write(nlohmann::ordered_json& out) const override;
};

// The access token goes with the account id so that the server can check who owns the account.
class CSFacebookLoginData : public CSBaseData {
public:
    std::string device, facebook, accessToken, country, language, os, model;
    int timezone = 0;
    void Write(nlohmann::ordered_json& out) const override;
};

class CSFacebookBindData : public CSBaseData {
public:
    std::string facebook, accessToken;
    void Write(nlohmann::ordered_json& out) const override;
};

class CSUploadPayload : public CSBaseData {
public:
    CSUploadPayload() = default;
    explicit CSUploadPayload(CSUploadData progress) : data(progress) {}
    CSUploadData data;
    void Write(nlohmann::ordered_json& out) const override;
};

// Declared for another platform; never sent.
class CSIphoneLoginData : public CSBaseData {
public:
    std::string device, ios, country, language, os, model;
    int timezone = 0;
    void Write(nlohmann::ordered_json& out) const override;
};

class CSIOSBindData : public CSBaseData {
public:
    std::string ios;
    void Write(nlohmann::ordered_json& out) const override;
};

}  // namespace quell
