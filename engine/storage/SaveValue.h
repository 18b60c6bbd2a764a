#pragma once

#include <chrono>
#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/storage/StorageResult.h"

namespace engine {

// Date-times are kept as microseconds since 1970-01-01 UTC (a 64-bit count in the file), so they
// round-trip exactly.
using SaveDateTime = std::chrono::sys_time<std::chrono::microseconds>;

// The types a save file stores under a key. Each has its own tag in the file: a key read as another
// type than it was written with reads as absent.
template <class T>
concept SaveValueType = std::same_as<T, bool> || std::same_as<T, int> || std::same_as<T, std::int64_t> ||
    std::same_as<T, float> || std::same_as<T, double> || std::same_as<T, std::string> ||
    std::same_as<T, SaveDateTime> || std::same_as<T, nlohmann::json>;

// JSON values under a key may nest this deep and no deeper; deeper files are treated as damaged.
inline constexpr int kMaxSaveJsonDepth = 64;

// One key's entry in a save document: {"type": "<tag>", "value": <value>}.
// Fails for values JSON cannot hold faithfully (NaN, infinities, nesting beyond the limit).
// Ill-formed UTF-8 is only found when the document is written.
template <SaveValueType T>
StorageResult<nlohmann::json> MakeSaveEntry(const T& value);

// The value of an entry, or nothing when the entry holds another type.
template <SaveValueType T>
std::optional<T> ReadSaveEntry(const nlohmann::json& entry);

// Whether an entry is well formed: a known tag and a value that fits it.
bool IsValidSaveEntry(const nlohmann::json& entry);

}  // namespace engine
