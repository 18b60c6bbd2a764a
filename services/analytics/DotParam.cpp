/*
 * Holds one key with one typed value and turns the pair into text for logs. A value setter writes
 * its own field and then the type tag, leaving the fields of other types untouched, so readers
 * must go by the tag. The forms with a key set it first and hand over to the form without one.
 */
#include "services/analytics/DotParam.h"

#include <fmt/core.h>

namespace quell {

// The view is copied into the member, so the caller's text need not outlive the call.
DotParam& DotParam::SetKey(std::string_view k) {
    key = k;
    return *this;
}

DotParam& DotParam::SetInt(std::string_view k, int value) {
    return SetKey(k).SetInt(value);
}

DotParam& DotParam::SetInt(int value) {
    intValue = value;
    paramType = DotParamType::Int;
    return *this;
}

DotParam& DotParam::SetLong(std::string_view k, std::int64_t value) {
    return SetKey(k).SetLong(value);
}

DotParam& DotParam::SetLong(std::int64_t value) {
    longValue = value;
    paramType = DotParamType::Long;
    return *this;
}

DotParam& DotParam::SetDouble(std::string_view k, double value) {
    return SetKey(k).SetDouble(value);
}

DotParam& DotParam::SetDouble(double value) {
    doubleValue = value;
    paramType = DotParamType::Double;
    return *this;
}

DotParam& DotParam::SetBoolean(std::string_view k, bool value) {
    return SetKey(k).SetBoolean(value);
}

DotParam& DotParam::SetBoolean(bool value) {
    booleanValue = value;
    paramType = DotParamType::Boolean;
    return *this;
}

DotParam& DotParam::SetString(std::string_view k, std::string_view value) {
    return SetKey(k).SetString(value);
}

// With a single argument the text is the value, not the key; the key stays as it was.
DotParam& DotParam::SetString(std::string_view value) {
    stringValue = value;
    paramType = DotParamType::String;
    return *this;
}

std::string DotParam::ToString() const {
    switch (paramType) {
        case DotParamType::String:
            return key + ":" + stringValue;
        case DotParamType::Int:
            return key + ":" + std::to_string(intValue);
        case DotParamType::Long:
            return key + ":" + std::to_string(longValue);
        case DotParamType::Double:
            // Shortest form that reads back the same: 0.1 gives "0.1", where std::to_string would
            // give "0.100000".
            return key + ":" + fmt::format("{}", doubleValue);
        case DotParamType::Boolean:
            return key + ":" + (booleanValue ? "True" : "False");
        case DotParamType::None:
            break;
    }
    return key + ":";
}

}  // namespace quell
