/*
 * Turns table text into checked JSON and converts single members into typed record fields.
 * ParseRows first gets the array from ParseArray, then calls the Read overload that the field's
 * type selects; the list overloads hand their numbers on to the int one. A type or range misfit
 * ends in a TableLoadError, to which ParseRows adds the record number and member name.
 */
#include "data/tables/TableJson.h"

#include <cmath>
#include <cstdint>
#include <limits>

namespace quell::table_json {

namespace {

std::string Describe(const nlohmann::json& value) {
    std::string text = value.dump();
    // 37 bytes plus the three dots keep the excerpt at 40.
    if (text.size() > 40) text = text.substr(0, 37) + "...";
    return text;
}

[[noreturn]] void Mismatch(const nlohmann::json& value, std::string_view wanted) {
    throw TableLoadError(std::string(wanted) + " expected, found " + Describe(value));
}

}  // namespace

nlohmann::json ParseArray(std::string_view text) {
    nlohmann::json array;
    try {
        array = nlohmann::json::parse(text);
    } catch (const nlohmann::json::exception& error) {
        // Not only syntax: a number too large for a double is refused as the parser reads it.
        throw TableLoadError(std::string("not JSON: ") + error.what());
    }
    if (!array.is_array()) throw TableLoadError("not a JSON array of records");
    // ParseRows relies on this: find on a non-object gives no member, so such an entry would
    // become a record of defaults.
    for (std::size_t i = 0; i < array.size(); ++i)
        if (!array[i].is_object())
            throw TableLoadError("record " + std::to_string(i) + " is not a JSON object");
    return array;
}

void Read(const nlohmann::json& value, int& field) {
    constexpr auto kMin = std::numeric_limits<int>::min();
    constexpr auto kMax = std::numeric_limits<int>::max();
    // Tested first because is_number_integer is also true for unsigned values; 3000000000 lands
    // here and is refused.
    if (value.is_number_unsigned()) {
        const auto number = value.get<std::uint64_t>();
        if (number > static_cast<std::uint64_t>(kMax)) Mismatch(value, "an int");
        field = static_cast<int>(number);
    } else if (value.is_number_integer()) {
        const auto number = value.get<std::int64_t>();
        if (number < kMin || number > kMax) Mismatch(value, "an int");
        field = static_cast<int>(number);
    } else if (value.is_number_float()) {
        // Whole numbers written as 3.0 are fine; 2.5 or 1e20 are faults of the file.
        const double number = value.get<double>();
        // The range is checked before the cast, which is undefined for a double outside int.
        if (std::trunc(number) != number || number < kMin || number > kMax) Mismatch(value, "an int");
        field = static_cast<int>(number);
    } else {
        Mismatch(value, "an int");
    }
}

void Read(const nlohmann::json& value, float& field) {
    if (!value.is_number()) Mismatch(value, "a number");
    const double number = value.get<double>();
    // Compared while still a double: 1e39 exceeds the float maximum of about 3.4e38.
    if (std::abs(number) > std::numeric_limits<float>::max()) Mismatch(value, "a number in float range");
    field = static_cast<float>(number);
}

void Read(const nlohmann::json& value, std::string& field) {
    if (!value.is_string()) Mismatch(value, "a text");
    field = value.get<std::string>();
}

void Read(const nlohmann::json& value, std::vector<int>& field) {
    if (!value.is_array()) Mismatch(value, "an array of ints");
    // Filled aside, so a bad element throws with field still unchanged.
    std::vector<int> items(value.size());
    for (std::size_t i = 0; i < value.size(); ++i) Read(value[i], items[i]);
    field = std::move(items);
}

void Read(const nlohmann::json& value, std::vector<ItemPair>& field) {
    if (!value.is_array()) Mismatch(value, "an array of [id, count] pairs");
    std::vector<ItemPair> pairs(value.size());
    for (std::size_t i = 0; i < value.size(); ++i) {
        const nlohmann::json& pair = value[i];
        // [2, 5] reads as id 2, count 5; [2] or [2, 5, 1] is refused.
        if (!pair.is_array() || pair.size() != 2) Mismatch(pair, "an [id, count] pair");
        Read(pair[0], pairs[i].id);
        Read(pair[1], pairs[i].count);
    }
    field = std::move(pairs);
}

}  // namespace quell::table_json
