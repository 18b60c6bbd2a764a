#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "data/tables/ItemPair.h"

namespace quell {

// Every value a table record can hold.
using TableValue = std::variant<int, float, std::string, std::vector<int>, std::vector<ItemPair>>;

// Base of every table record. Records add only public data fields.
class TableBase {
public:
    virtual ~TableBase() = default;

    // The record's field of that name, or none when the record has no such field.
    virtual std::optional<TableValue> GetFiledValue(std::string_view fieldName) const = 0;
};

}  // namespace quell
