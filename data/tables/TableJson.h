#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include <nlohmann/json.hpp>

#include "data/tables/ItemPair.h"
#include "data/tables/TableLoadError.h"

namespace quell {

// Reading records from the JSON text of a table file. Included by the table classes' sources only.
namespace table_json {

// The text as a JSON array of objects; throws TableLoadError otherwise.
nlohmann::json ParseArray(std::string_view text);

// One member into one field; throws TableLoadError when the member's JSON type does not fit
// (an int field takes only whole numbers in range).
void Read(const nlohmann::json& value, int& field);
void Read(const nlohmann::json& value, float& field);
void Read(const nlohmann::json& value, std::string& field);
void Read(const nlohmann::json& value, std::vector<int>& field);
void Read(const nlohmann::json& value, std::vector<ItemPair>& field);

// Every object of the array as a record, in file order. Members are matched to the record's
// fields by exact name; other members are ignored, and a field without a member (or with null)
// keeps its default.
template <class Record>
std::vector<std::shared_ptr<Record>> ParseRows(std::string_view text) {
    const nlohmann::json array = ParseArray(text);
    std::vector<std::shared_ptr<Record>> rows;
    rows.reserve(array.size());
    for (std::size_t i = 0; i < array.size(); ++i) {
        const nlohmann::json& object = array[i];
        auto row = std::make_shared<Record>();
        std::apply(
            [&](const auto&... field) {
                auto readOne = [&](const auto& one) {
                    auto member = object.find(one.name);
                    if (member == object.end() || member->is_null()) return;
                    try {
                        Read(*member, (*row).*one.member);
                    } catch (const TableLoadError& error) {
                        throw TableLoadError("record " + std::to_string(i) + ", member \"" +
                                             std::string(one.name) + "\": " + error.what());
                    }
                };
                (readOne(field), ...);
            },
            Record::Fields());
        rows.push_back(std::move(row));
    }
    return rows;
}

}  // namespace table_json
}  // namespace quell
