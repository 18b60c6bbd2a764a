#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "services/analytics/DotParamType.h"

namespace quell {

// One named value of an analytics event. Pooled (DotFactory): a reused parameter keeps its old
// values until a setter overwrites them, so a caller always sets key, value and type.
class DotParam {
public:
    DotParam& SetKey(std::string_view key);
    DotParam& SetInt(std::string_view key, int value);
    DotParam& SetInt(int value);
    DotParam& SetLong(std::string_view key, std::int64_t value);
    DotParam& SetLong(std::int64_t value);
    DotParam& SetDouble(std::string_view key, double value);
    DotParam& SetDouble(double value);
    DotParam& SetBoolean(std::string_view key, bool value);
    DotParam& SetBoolean(bool value);
    DotParam& SetString(std::string_view key, std::string_view value);
    DotParam& SetString(std::string_view value);

    const std::string& GetKey() const { return key; }
    DotParamType GetParamType() const { return paramType; }
    int GetInt() const { return intValue; }
    std::int64_t GetLong() const { return longValue; }
    double GetDouble() const { return doubleValue; }
    bool GetBoolean() const { return booleanValue; }
    const std::string& GetString() const { return stringValue; }

    bool IsInt() const { return paramType == DotParamType::Int; }
    bool IsLong() const { return paramType == DotParamType::Long; }
    bool IsDouble() const { return paramType == DotParamType::Double; }
    bool IsBoolean() const { return paramType == DotParamType::Boolean; }
    bool IsString() const { return paramType == DotParamType::String; }

    // "key:value"; the value is empty for None.
    std::string ToString() const;

private:
    std::string key;
    DotParamType paramType = DotParamType::None;
    bool booleanValue = false;
    int intValue = 0;
    std::int64_t longValue = 0;
    double doubleValue = 0.0;
    std::string stringValue;
};

}  // namespace quell
