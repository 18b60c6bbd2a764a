/*
 * Turns typed values into tagged JSON entries and back. Writing and reading go through the same
 * Fits check, so a value that could not be written is not accepted from a file either.
 * MakeSaveEntry reports such a value as an error, ReadSaveEntry gives nothing, and
 * IsValidSaveEntry tries each tag in turn without needing to know the type.
 */
#include "engine/storage/SaveValue.h"

#include <cmath>
#include <limits>

namespace engine {

namespace {

using nlohmann::json;

template <class T>
constexpr std::string_view kTag = "";
template <>
constexpr std::string_view kTag<bool> = "bool";
template <>
constexpr std::string_view kTag<int> = "int";
template <>
constexpr std::string_view kTag<std::int64_t> = "long";
template <>
constexpr std::string_view kTag<float> = "float";
template <>
constexpr std::string_view kTag<double> = "double";
template <>
constexpr std::string_view kTag<std::string> = "string";
template <>
constexpr std::string_view kTag<SaveDateTime> = "datetime";
template <>
constexpr std::string_view kTag<json> = "json";

// The JSON library keeps large positive integers as unsigned 64-bit, where a plain conversion
// would wrap. 9223372036854775808, one above the signed maximum, is refused here.
bool FitsInt64(const json& v) {
    if (v.is_number_unsigned()) {
        return v.get<std::uint64_t>() <= std::uint64_t(std::numeric_limits<std::int64_t>::max());
    }
    return v.is_number_integer();
}

bool FitsInt32(const json& v) {
    // The wider check comes first because the read below is a signed 64-bit one:
    // 18446744073709551615 would otherwise come out as -1 and pass the range test.
    if (!FitsInt64(v)) return false;
    const auto n = v.get<std::int64_t>();
    return n >= std::numeric_limits<int>::min() && n <= std::numeric_limits<int>::max();
}

// Whole numbers count too, so a value that stands as 3 in the text still reads under a
// floating-point tag.
bool FitsDouble(const json& v) {
    return v.is_number() && std::isfinite(v.get<double>());
}

// JSON text has no NaN or infinity, and nesting is bounded so that reading and writing stay shallow.
bool IsStorableJson(const json& v, int depthLeft) {
    if (v.is_number_float()) return std::isfinite(v.get<double>());
    if (!v.is_structured()) return true;
    // Scalars have already returned above, so the limit counts arrays and objects only. Starting
    // from 64, the 64th nested container passes and a 65th fails, even an empty one.
    if (depthLeft == 0) return false;
    for (const auto& child : v) {
        if (!IsStorableJson(child, depthLeft - 1)) return false;
    }
    return true;
}

bool FitsFloat(const json& v) {
    // The bound keeps the narrowing in Extract within range: 1e39 is a fine double but lies above
    // the float maximum of about 3.4e38, and converting it would be undefined.
    return FitsDouble(v) && std::fabs(v.get<double>()) <= double(std::numeric_limits<float>::max());
}

template <class T>
bool Fits(const json& v) {
    if constexpr (std::same_as<T, bool>) return v.is_boolean();
    if constexpr (std::same_as<T, int>) return FitsInt32(v);
    if constexpr (std::same_as<T, std::int64_t> || std::same_as<T, SaveDateTime>) return FitsInt64(v);
    if constexpr (std::same_as<T, float>) return FitsFloat(v);
    if constexpr (std::same_as<T, double>) return FitsDouble(v);
    if constexpr (std::same_as<T, std::string>) return v.is_string();
    if constexpr (std::same_as<T, json>) return IsStorableJson(v, kMaxSaveJsonDepth);
}

template <class T>
T Extract(const json& v) {
    if constexpr (std::same_as<T, SaveDateTime>) {
        return SaveDateTime(std::chrono::microseconds(v.get<std::int64_t>()));
    } else if constexpr (std::same_as<T, float>) {
        return static_cast<float>(v.get<double>());
    } else if constexpr (std::same_as<T, json>) {
        return v;
    } else {
        return v.get<T>();
    }
}

// Strict on shape: exactly the two members and a string tag that matches. An entry tagged "int"
// gives null when asked for as "long", even though its number would fit.
const json* ValueOf(const json& entry, std::string_view tag) {
    if (!entry.is_object() || entry.size() != 2) return nullptr;
    const auto type = entry.find("type");
    const auto value = entry.find("value");
    if (type == entry.end() || value == entry.end() || !type->is_string()) return nullptr;
    if (type->get_ref<const std::string&>() != tag) return nullptr;
    return &*value;
}

template <class T>
bool IsEntryOf(const json& entry) {
    const json* v = ValueOf(entry, kTag<T>);
    return v && Fits<T>(*v);
}

}  // namespace

template <SaveValueType T>
StorageResult<json> MakeSaveEntry(const T& value) {
    json v;
    if constexpr (std::same_as<T, SaveDateTime>) {
        v = value.time_since_epoch().count();
    } else {
        v = value;
    }
    if (!Fits<T>(v)) {
        return StorageError{StorageErrorKind::InvalidArgument,
                            std::string("a ") + std::string(kTag<T>) + " value that a save file cannot hold"};
    }
    return json{{"type", kTag<T>}, {"value", std::move(v)}};
}

template <SaveValueType T>
std::optional<T> ReadSaveEntry(const json& entry) {
    const json* v = ValueOf(entry, kTag<T>);
    if (!v || !Fits<T>(*v)) return std::nullopt;
    return Extract<T>(*v);
}

bool IsValidSaveEntry(const json& entry) {
    return IsEntryOf<bool>(entry) || IsEntryOf<int>(entry) || IsEntryOf<std::int64_t>(entry) ||
           IsEntryOf<float>(entry) || IsEntryOf<double>(entry) || IsEntryOf<std::string>(entry) ||
           IsEntryOf<SaveDateTime>(entry) || IsEntryOf<json>(entry);
}

// The templates are defined in this source file, so other files can link only to the types
// instantiated here. A new type also needs a tag, a branch in Fits and a line in IsValidSaveEntry.
#define QUELL_SAVE_VALUE_TYPE(T)                                   \
    template StorageResult<json> MakeSaveEntry<T>(const T& value); \
    template std::optional<T> ReadSaveEntry<T>(const json& entry);
QUELL_SAVE_VALUE_TYPE(bool)
QUELL_SAVE_VALUE_TYPE(int)
QUELL_SAVE_VALUE_TYPE(std::int64_t)
QUELL_SAVE_VALUE_TYPE(float)
QUELL_SAVE_VALUE_TYPE(double)
QUELL_SAVE_VALUE_TYPE(std::string)
QUELL_SAVE_VALUE_TYPE(SaveDateTime)
QUELL_SAVE_VALUE_TYPE(json)
#undef QUELL_SAVE_VALUE_TYPE

}  // namespace engine
